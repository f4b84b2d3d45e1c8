/*
 * Creates a fresh account on the game server and gives it a history by sending the requests that
 * play would have sent. PrepareAccount picks one of three levels of progress and runs the
 * builder's public steps in a fixed order, each step leaning on what the earlier ones left on the
 * server. Pictures come from the sample content, which supplies the layers, replies and goodwill
 * that the requests carry. A running post count ties the steps together: it numbers the posts,
 * sets their times and chooses the next pictures for the feed.
 */
#include "drive/accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/sample_content.h"
#include "schema/messages.h"

namespace plumtail {
namespace {

using Row = SampleContent::Row;

// Hearts and stars are balances to reach, not amounts to give.
constexpr int32_t kHearts = 5000;
constexpr int32_t kStars = 500;
constexpr int32_t kFirstTutorialReward = 1000;
constexpr int32_t kRoomTutorialReward = 1009;
// Must equal the number of posts that PlayFirstTutorials makes, one at home and then one and two
// on its trips, since TimeOfPost tells the tutorials' posts by their number.
constexpr int32_t kTutorialPosts = 4;
// Counts the tutorials' posts too. The rest, 200 - 4 = 196, divides evenly into 49 trips of four;
// a total that did not would overshoot and date the last posts after now.
constexpr int32_t kCollectorPosts = 200;
// Tiles are numbered row by row, from 0 to 48, so a tile's column is its number % 7 and its row is
// its number / 7.
constexpr int kRoomSide = 7;

// The tiles of a piece anchored on `anchor`; none when it would reach outside the room.
std::vector<int> Footprint(int anchor, const std::string& size) {
  // The anchor is the piece's highest-numbered tile, and the piece extends towards lower columns
  // and rows. A "2x3" piece on anchor 15 (column 1, row 2) just fits and covers 15, 8, 1, 14, 7
  // and 0; on anchor 14 (column 0) it gets no tiles.
  const std::vector<std::string> sides = Split(size, 'x');
  const int across = ParseInt(sides.at(0));
  const int down = ParseInt(sides.at(1));
  std::vector<int> tiles;
  if (across > anchor % kRoomSide + 1 || down > anchor / kRoomSide + 1) return tiles;
  for (int x = 0; x < across; ++x) {
    for (int y = 0; y < down; ++y) tiles.push_back(anchor - x - y * kRoomSide);
  }
  return tiles;
}

// Plays an account's past, a request at a time.
class AccountBuilder {
 public:
  // The time is asked for through the client, so client_ must stay declared before now_: members
  // are initialised in the order of their declaration.
  explicit AccountBuilder(const Settings& settings)
      : client_(settings,
                settings.is_release ? settings.game_server_release : settings.game_server_test),
        now_(client_.Send<ServerTimeRequest>().ServerTime) {
    client_.CreateAccount("Plum");
    client_.Send<LoginRequest>();
  }

  const AccountIdentity& Identity() const { return client_.identity; }

  void PlayFirstTutorials() {
    const SamplePicture home = Post("1000_00_1", RegistTypes::HOUSE, 0);
    client_.Send<UserHousePictureAcquireRequest>({.CatGoodWillList = home.goodwill,
                                                  .AcquirePictureId = home.save_id,
                                                  .AcquireCatPictrueList = home.cat_variants});
    Travel(1, {"1001_01_1"});
    Travel(2, {"1002_01_2", "2001_01_2"});
    // Stops short of the room's reward, 1009, which PrepareAccount opens separately for the
    // accounts that have a room.
    for (int32_t id = kFirstTutorialReward; id < kRoomTutorialReward; ++id) OpenReward(id);
  }

  void OpenReward(int32_t id) { client_.Send<UserCollectionOpenRequest>({.OpenCollectionId = id}); }

  void FillPockets() {
    const UserHaveMoneyResponse held = client_.Send<UserHaveMoneyRequest>();
    // Only the difference is given, so an account that holds 300 hearts gets 4700. The balance is
    // therefore read after the tutorials, whose rewards may have changed it.
    std::vector<RewardItem> gifts = {{RewardTypes::HEART, 0, kHearts - held.Heart},
                                     {RewardTypes::STAR, 0, kStars - held.Star},
                                     {RewardTypes::WALLPAPER, 2001, 2},
                                     {RewardTypes::AREA, 3001, 1}};
    for (const int32_t id : {1, 2, 3, 4, 7, 9, 13}) {
      gifts.push_back({RewardTypes::CONSUMABLE_ITEM, id, 3});
    }
    for (const int32_t id : {1001, 1002, 1004, 1006, 1007}) {
      gifts.push_back({RewardTypes::FURNITURE, id, 1});
    }
    for (const Row& material : content_.RowsWhere("room_item", "install", "n")) {
      gifts.push_back({RewardTypes::FURNITURE, ParseInt(material.at("id")), 10});
    }
    Give(gifts);
  }

  void FillFeed() {
    constexpr int32_t kAllExtraSlots = 8 * 24;
    constexpr int kOneMissedIn = 7;
    constexpr size_t kPicturesPerTrip = 4;
    Give({{RewardTypes::POST_ADD, 0, kAllExtraSlots}});

    // Starts with one friendship picture, so there must be at least one in the table. Of the
    // normal ones, the 7th, 14th and so on are left out, so that the collection has gaps.
    std::vector<std::string> ids = {content_.RowsWhere("picture", "type", "extention")[0]["id"]};
    for (int seen = 0; const Row& picture : content_.RowsWhere("picture", "type", "normal")) {
      if (++seen % kOneMissedIn != 0) ids.push_back(picture.at("id"));
    }
    // The generator has its default seed, so the order is the same on each run with the same
    // library.
    std::ranges::shuffle(ids, std::minstd_rand());
    while (posts_ < kCollectorPosts) {
      std::vector<std::string> trip;
      // posts_ stands still while a trip is put together and grows by four in Travel, so each trip
      // carries on where the last one ended, and the list starts over when it runs out.
      while (trip.size() < kPicturesPerTrip)
        trip.push_back(ids[(posts_ + trip.size()) % ids.size()]);
      Travel(3, trip);
    }
  }

  void CollectPuzzlePieces() {
    constexpr int32_t kPieces = 12;
    for (int32_t id = 1; id <= kPieces; ++id) {
      client_.Send<UserPuzzlePieceOpenRequest>(
          {.OpenPuzzlePieceId = id, .PuzzlePieceOpenType = PuzzlePieceOpenTypes::USE_HEART});
    }
  }

  void FurnishRoom() {
    Lay(RewardTypes::WALLPAPER, InstallPaperTypes::WALLPAPER1, 2001);
    Lay(RewardTypes::WALLPAPER, InstallPaperTypes::WALLPAPER2, 2001);
    Lay(RewardTypes::AREA, InstallPaperTypes::AREA, 3001);
    for (const Row& piece : content_.RowsWhere("room_item", "install", "y")) Place(piece);
  }

 private:
  void Give(std::vector<RewardItem> gifts) {
    client_.Send<UserItemWithTypeAcquireRequest>({.RewardItemList = std::move(gifts)});
  }

  // The tutorials' posts have fixed ids. The others came every few hours, up to now.
  DateTime TimeOfPost(int32_t number) const {
    if (number <= kTutorialPosts) return DateTime(2019, 1, 1).AddMilliseconds(100 * number);
    // Post 200 is 3 hours old and post 5 is 588 hours old, so higher numbers are newer.
    return now_.AddHours(-3 * (kCollectorPosts + 1 - number));
  }

  SamplePicture Post(const std::string& picture_id, RegistTypes origin, int64_t trip) {
    const SamplePicture picture = content_.Compose(picture_id);
    // The count goes up first, so the first post is number 1. The post's id is its time to the
    // millisecond, so two posts must never share a time: the tutorials' are 100 ms apart, the
    // first being 20190101000000100.
    const DateTime time = TimeOfPost(++posts_);
    client_.Send<UserPostRegistRequestV2>({.PostId = time.ToString("yyyyMMddHHmmssfff"),
                                           .PictureId = std::to_string(picture.save_id),
                                           .PictureAcquireTime = time,
                                           .LastHeartAcquireTime = now_.AddMinutes(-10),
                                           .PostLayerList = picture.layers,
                                           .ReplyList = picture.replies,
                                           .TourIdx = trip,
                                           .RegistType = origin,
                                           .PostClientIdx = posts_});
    return picture;
  }

  void Travel(int32_t ticket, const std::vector<std::string>& pictures) {
    const DateTime end = now_.AddMinutes(-10);
    const std::vector<std::string> times(pictures.size(), end.ToString());
    // The trip is started before its pictures are posted, because each post needs the TourIdx from
    // the answer. The ids are sent without underscores: "1002_01_2" and "2001_01_2" become
    // "1002012,2001012".
    const UserTourStartResponse trip = client_.Send<UserTourStartRequest>(
        {.TourId = ticket,
         .AcquirePictureTotalCount = static_cast<int16_t>(pictures.size()),
         .AcquirePictureIdList = Replace(Join(pictures, ","), "_", ""),
         .AcquirePictureTimeList = Join(times, ","),
         .TourStartTime = end.AddMinutes(-10),
         .TourEndTime = end});
    for (int32_t number = 0; const std::string& id : pictures) {
      const SamplePicture picture = Post(id, RegistTypes::TOUR, trip.TourIdx);
      client_.Send<UserTourPictureAcquireRequestV3>(
          {.TourId = ticket,
           .AcquirePictureNumber = ++number,
           .CatGoodWillList = picture.goodwill,
           .AcquirePictureId = picture.save_id,
           .AcquireCatPictrueList = picture.cat_variants});
    }
  }

  void Lay(RewardTypes type, InstallPaperTypes place, int32_t id) {
    // Gives the piece just before laying it, so the step does not depend on what FillPockets gave.
    Give({{type, id, 1}});
    client_.Send<UserInteriorInstallPaperRoomRequest>(
        {.InstallType = type, .InstallPaperType = static_cast<int32_t>(place), .AfterId = id});
  }

  // On the first tiles where it fits, if there are any.
  void Place(const Row& piece) {
    const int32_t id = ParseInt(piece.at("id"));
    // Takes the lowest anchor that is free, so the order of the table's rows decides the layout.
    // In an empty room a 2x2 piece lands on anchor 8 and covers 0, 1, 7 and 8. A piece that fits
    // nowhere is not given either.
    for (int anchor = 0; anchor < kRoomSide * kRoomSide; ++anchor) {
      const std::vector<int> tiles = Footprint(anchor, piece.at("size"));
      const auto is_covered = [&](int tile) { return covered_tiles_.contains(tile); };
      if (tiles.empty() || std::ranges::any_of(tiles, is_covered)) continue;
      covered_tiles_.insert(tiles.begin(), tiles.end());
      Give({{RewardTypes::FURNITURE, id, 1}});
      client_.Send<UserInteriorInstallFurnitureRoomRequest>(
          {.InstallType = RewardTypes::FURNITURE, .RoomIndex = anchor, .ItemId = id});
      return;
    }
  }

  ServerClient client_;
  const DateTime now_;
  SampleContent content_;
  int32_t posts_ = 0;
  // The builder's own record of the floor; the server is not asked which tiles are taken.
  std::set<int> covered_tiles_;
};

}  // namespace

AccountIdentity PrepareAccount(std::string_view name, const Settings& settings) {
  // Checked before the builder exists, since its constructor already creates an account on the
  // server.
  if (name != "roomless" && name != "settled" && name != "collector") {
    throw std::invalid_argument(
        fmt::format("there is no account \"{}\": only roomless, settled and collector", name));
  }
  AccountBuilder account(settings);
  account.PlayFirstTutorials();
  account.FillPockets();
  if (name != "roomless") account.OpenReward(kRoomTutorialReward);
  if (name == "collector") {
    account.FillFeed();
    account.CollectPuzzlePieces();
    account.FurnishRoom();
  }
  return account.Identity();
}

}  // namespace plumtail
