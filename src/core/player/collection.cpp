/*
 * Keeps the album of collected pictures and cat variants, and works out from it how many groups
 * are opened or mastered. The state is two id lists in MainSystem: one holds plain picture ids,
 * the other entries that join a picture id to a variant number. AddCollectedPicture fills both,
 * and the checks and counts compare them with the data tables. Writing and checking must build a
 * cat's entry in the same way, or a cat already seen would not be found.
 */
#include "core/player/collection.h"

#include <algorithm>

#include "base/text.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/extensions/string_extensions.h"
#include "core/hooks.h"
#include "core/main_system.h"

namespace plumtail {
namespace {

using Enums::CollectionType;

// True for an empty list too, so PictureCollectionMasterGroupID has to test for that case before
// it calls this.
bool AreAllSeen(std::string_view picture_id, const Rows& variants) {
  return std::ranges::all_of(variants, [&](const Row& variant) {
    return MainSystem::Instance().CheckCollectionPicture(
        CollectionType::PictureCat, CatCollectionEntry(picture_id, CatCollectionId(variant)));
  });
}

bool IsCollected(const Row& picture) {
  return MainSystem::Instance().CheckCollectionPicture(CollectionType::Picture, picture["id"]);
}

int32_t CountIf(const auto& list, auto test) {
  return static_cast<int32_t>(std::ranges::count_if(list, test));
}

}  // namespace

std::string PictureSaveId(std::string_view picture_id) { return Replace(picture_id, "_", ""); }

std::vector<Rows> CatLayers(std::string_view picture_id) {
  std::vector<Rows> layers;
  for (const Row& layer : Tables().FindData("pic_layout", "pic_id", picture_id)) {
    if (layer["type_layer"] != "cat") continue;
    // A key that matches no rows still gets its empty entry, and PictureCollectionMasterGroupID
    // relies on that to notice broken data.
    for (const std::string& key : layer.List("key_layer")) {
      layers.push_back(Tables().FindData("pic_cat", "layer_key", key));
    }
  }
  return layers;
}

int32_t CatCollectionId(const Row& pic_cat) {
  // Adding 100 keeps both halves at three digits for values from 0 to 899, so different pairs give
  // different numbers. Without it, cat 1 with variant 12 and cat 11 with variant 2 would both
  // become 112.
  return ToInt(Format("{0}{1}", pic_cat.Int("cat_id") + 100, pic_cat.Int("cid") + 100));
}

std::string CatCollectionEntry(std::string_view picture_id, int32_t cat_collection_id) {
  return Format("{0}:{1}", picture_id, cat_collection_id);
}

int32_t OpenedPictureCount() {
  const MainSystem& main = MainSystem::Instance();
  return main.GetCollectionOpenCount() + main.GetCollectionOpenCountForExtention();
}

bool MainSystem::CheckCollectionPicture(CollectionType type, std::string_view id) const {
  const auto& list = type == CollectionType::Picture ? PictureCollection : CatCollection;
  return std::ranges::find(list, id) != list.end();
}

// Adds the id, despite the name. An id already listed is left alone, so collecting a picture again
// makes no duplicate.
void MainSystem::GetCollectionPicture(CollectionType type, const std::string& id) {
  if (CheckCollectionPicture(type, id)) return;
  (type == CollectionType::Picture ? PictureCollection : CatCollection).push_back(id);
}

void MainSystem::AddCollectedPicture(const ShareFormat::PictureCollection& picture) {
  const std::string& id = Db().DB_PictureBySaveID[picture.PictureId]["id"];
  GetCollectionPicture(CollectionType::Picture, id);
  for (const int32_t cat : picture.CatIdList) {
    GetCollectionPicture(CollectionType::PictureCat, CatCollectionEntry(id, cat));
  }
}

bool MainSystem::CheckCollectionPictureGroupID(std::string_view groupID) const {
  return std::ranges::any_of(Db().DB_PictureByGroupID[groupID], IsCollected);
}

// Mastered means that every variant in every cat layer of the group's pictures has been seen. A
// group without cat layers answers false because has_cats stays false, whereas
// PictureCollectionMaster answers true for a picture without them.
bool MainSystem::PictureCollectionMasterGroupID(std::string_view groupID) const {
  bool has_cats = false;
  for (const Row& picture : Db().DB_PictureByGroupID[groupID]) {
    for (const Rows& variants : CatLayers(picture["id"])) {
      if (variants.empty()) {
        if (hooks::open_dialogue) {
          hooks::open_dialogue(Format("PictureCat data is broken. [{0}]", picture["id"]));
        }
        return false;
      }
      if (!AreAllSeen(picture["id"], variants)) return false;
      has_cats = true;
    }
  }
  return has_cats;
}

bool MainSystem::PictureCollectionMaster(std::string_view pictureID) const {
  return std::ranges::all_of(CatLayers(pictureID),
                             [&](const Rows& variants) { return AreAllSeen(pictureID, variants); });
}

int32_t MainSystem::GetCollectionOpenCount() const {
  return CountIf(Db().DB_PictureGroupID,
                 [this](const std::string& group) { return CheckCollectionPictureGroupID(group); });
}

// Counts single pictures, while GetCollectionOpenCount counts a group once however many of its
// pictures are collected.
int32_t MainSystem::GetCollectionOpenCountForExtention() const {
  return CountIf(Db().DB_ExtentPictureCollectionByIndex, IsCollected);
}

int32_t MainSystem::GetCollectionMasterCount() const {
  return CountIf(Db().DB_PictureGroupID, [this](const std::string& group) {
    return PictureCollectionMasterGroupID(group);
  });
}

int32_t MainSystem::GetRarePictureCount() {
  // The member keeps the result of the latest call, so a picture collected afterwards shows up in
  // it only after another call.
  RarePictureCollectionCount_ = CountIf(Db().DB_PictureCollectionByIndex, [](const Row& picture) {
    return picture["rare"] == kRarePicture && IsCollected(picture);
  });
  return RarePictureCollectionCount_;
}

void MainSystem::SetCollectionReward(std::string_view id) {
  CollectionRewardList.SetEnable(ToInt(id));
}

}  // namespace plumtail
