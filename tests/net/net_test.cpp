#include "net/net_test.h"

#include <fmt/ranges.h>

#include "core/player/room_item_inventory.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

std::map<int, int> Held(const auto& counts) {
  std::map<int, int> held;
  for (const auto& [id, count] : counts) {
    if (count != 0) held[id] = count;
  }
  return held;
}

std::vector<int> Opened(const LinearDataStorageWithEnable& set) {
  std::vector<int> ids;
  for (int id = 1; set.IsValidId(id); ++id) {
    if (set.IsEnable(id)) ids.push_back(id);
  }
  return ids;
}

}  // namespace

NetTest::NetTest() { CreateNode("HttpManager")->Add<HttpManager>(); }

void NetTest::Connect(const std::string& address) {
  main.GameServerURL = address;
  HttpManager::Instance()->Initialize(3);
}

bool NetTest::Outcome() {
  const size_t before = outcomes.size();
  player.Until([&] { return outcomes.size() > before; }, "the call's outcome", 1);
  return outcomes.back();
}

std::string NetTest::Snapshot() const {
  using Room = RoomItemInventory;
  std::string text;
  const auto line = [&](std::string_view label, const auto&... values) {
    text += fmt::format("{}: {}\n", label, std::tuple(values...));
  };
  const UserData& user = main.User;
  line("user", user.NickName, user.Heart, user.Cash, user.SNSCount, user.SumMoney);
  line("puzzle", user.PuzzleCooltime.Ticks(), user.MailmanHideTime.Ticks());
  line("pass", main.isFixedPrice, main.FixedPriceIAPID);

  const CountValue& counts = main.Counts;
  line("finds", counts.HideAndSeekCountMyCat, counts.HideAndSeekCountFriendCat,
       main.HideAndSeekData.MyCatCooltime.Ticks(), main.HideAndSeekData.FriendCatCooltime.Ticks());
  line("counts", counts.LesserRandomBoxBuyCount, counts.AdCountFilm, counts.AdCountLesserRandomBox,
       counts.AdCountTourEnd, counts.TapjoyADPlayCount, user.TripCompleteADCount);

  line("items", Held(main.ItemInven));
  line("opened", Opened(main.EventInven), Opened(main.CollectionRewardList));
  line("storage", Held(Room::OnInventoryItem()), Held(Room::OnInventoryWall()),
       Held(Room::OnInventoryFloor()));
  line("room", Room::WallLeft, Room::WallRight, Room::Floor, Room::GetMapScore());
  for (const RoomItemData& piece : Room::OnMap()) {
    line("piece", piece.Id, piece.Index, piece.Flipped);
  }

  line("feed", main.ContentListData, main.LastPostIDX);
  for (const auto& [id, post] : main.ContentListDataInfo) {
    line(id, post.idx, post.PostNo, post.PictureID, post.ReplyList.isNew, post.ReplyList.replyList,
         post.LayerInfo.size());
  }
  const ResultTravelingData& trip = main.TravelingData;
  line("trip", trip.TripIdx, trip.TripID, trip.TakePictureCount, main.TripPackage.Heart,
       trip.SendPictureID, trip.RemovePictureItems,
       std::vector<int>(trip.TakePictureState.begin(), trip.TakePictureState.end()));
  return text;
}

ScriptedNetTest::ScriptedNetTest() {
  Connect(server.Address());
  HttpManager::Instance()->SetUserSessionInfo(42, "the-uuid");
}

void ScriptedNetTest::TimeOut(size_t first_post, size_t last_post) {
  const auto patience = std::exchange(player.patience, {});
  for (size_t post = first_post; post <= last_post; ++post) {
    server.AwaitPosts(post);
    player.Wait(9.8);
    ASSERT_EQ(server.Posts().size(), post) << "It gave up early";
    player.Wait(0.27);
  }
  player.patience = patience;
}

void ScriptedNetTest::ExpectDialog(std::string_view button) {
  player.Until(kFailureDialog, button);
  player.Wait(1);
}

void ScriptedNetTest::ExpectRestart() {
  player.Until([&] { return main.NowSceneName == "Update"; }, "the restart", 1);
  EXPECT_FALSE(HttpManager::Instance());
  EXPECT_FALSE(Ui().isShowLoading());
}

}  // namespace plumtail
