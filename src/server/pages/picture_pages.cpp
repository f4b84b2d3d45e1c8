/*
 * Keeps the player's two picture collections, from trips and from home. The lists are sent whole,
 * and CollectPicture books a new picture in whichever collection its caller passes.
 */
#include "server/pages/picture_pages.h"

#include <algorithm>

#include "schema/messages/picture.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

using ShareFormat::PictureCollection;

// The pointer leads into the vector and holds only until that grows. It is null if the picture is
// not there.
PictureCollection* FindPicture(std::vector<PictureCollection>& collection, int32_t id) {
  const auto found = std::ranges::find(collection, id, &PictureCollection::PictureId);
  return found == collection.end() ? nullptr : &*found;
}

void ListTripPictures(Visit& visit, const UserPictureCollectionListRequest&,
                      UserPictureCollectionListResponse& response) {
  response.PictureCollectionList = visit.player.trip_pictures;
}

void ListHomePictures(Visit& visit, const UserHousePictureCollectionListRequest&,
                      UserHousePictureCollectionListResponse& response) {
  response.PictureHouseCollectionList = visit.player.home_pictures;
}

void TakeHomePicture(Visit& visit, const UserHousePictureAcquireRequest& request,
                     UserHousePictureAcquireResponse&) {
  CollectPicture(visit.content, visit.player, visit.player.home_pictures, request.AcquirePictureId,
                 request.AcquireCatPictrueList, request.CatGoodWillList);
}

// The client does not say which collection holds the picture.
void MasterPicture(Visit& visit, const UserPictureMasterUpdateRequest& request,
                   UserPictureMasterUpdateResponse&) {
  PictureCollection* picture = FindPicture(visit.player.trip_pictures, request.PictureId);
  // Trips are searched first, so a picture held in both collections is marked in that one only.
  if (!picture) picture = FindPicture(visit.player.home_pictures, request.PictureId);
  Require(picture != nullptr, Result::NotFound);
  picture->IsMaster = true;
}

}  // namespace

void CollectPicture(const ServerContent& content, Player& player,
                    std::vector<PictureCollection>& collection, int32_t picture_id,
                    const std::vector<int32_t>& cat_variants,
                    const std::vector<CatGoodWill>& goodwill) {
  // Checked before anything is counted, so an unknown picture leaves the player unchanged.
  Require(content.pictures.contains(picture_id), Result::NotFound);
  // Counts pictures taken, not different ones: a repeat raises it too.
  Add(player.totals.pictures);
  for (const CatGoodWill& cat : goodwill) Add(player.goodwill, cat.CatId, cat.Point);

  PictureCollection* picture = FindPicture(collection, picture_id);
  // The pointer is taken from emplace_back itself, as growing the vector may move its elements.
  if (!picture) picture = &collection.emplace_back(PictureCollection{picture_id});
  std::vector<int32_t>& seen = picture->CatIdList;
  for (const int32_t variant : cat_variants) {
    // Keeps the list free of duplicates, also within one request: with 3 seen, the variants 3, 5,
    // 5 leave 3, 5.
    if (std::ranges::find(seen, variant) == seen.end()) seen.push_back(variant);
  }
}

void ServePicturePages(PageTable& pages) {
  pages.Serve(ListTripPictures, ListHomePictures, TakeHomePicture, MasterPicture);
}

}  // namespace plumtail::server
