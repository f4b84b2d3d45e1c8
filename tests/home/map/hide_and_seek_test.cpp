/*
 * Checks how the cats hide on the map, are found, and rest before they hide again. The ends of the
 * rests stand in main.HideAndSeekData. A test sets them and waits for the game's own draw, or
 * calls StartHideAndSeek to hide a cat without it. Finding a cat goes through the server, so some
 * tests point GameServerURL at a ScriptedServer that refuses, or at a LosingRelay that drops
 * answers, and then initialize HttpManager and give it the session again.
 */
#include <httplib.h>

#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "drive/server_client.h"
#include "home/map/draw_among.h"
#include "home/map/event_manager.h"
#include "home/map/ui_hide_and_seek_cat.h"
#include "net/gateway/http_manager.h"
#include "schema/messages.h"
#include "support/map_test.h"
#include "support/scripted_server.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using CatType = Home_Manager::CatType;

constexpr int kMine = Home_Manager::kMyCatID;
constexpr int kFriend = 2;
// It waits once the player has two points of the friend's goodwill.
constexpr int kFriendsEvent = 12;

class HideAndSeekTest : public MapTest {
 protected:
  HideAndSeekTest() { main.CatsData.EnCount.clear(); }

  // Lets only this friend hide; none for 0.
  static void AllowOnly(int id) {
    // Each row is written, so a later call replaces the choice of an earlier one instead of adding
    // to it.
    for (Row& cat : Db().DB_CatByIndex) cat.Set("hide_and_seek", cat.Int("id") == id ? "1" : "0");
  }
  void TapAndAwaitAnswer(std::string_view cat) {
    player.Tap(cat);
    // The loading display stands for the open request: once it is gone, the answer has been dealt
    // with.
    player.Until([] { return !Ui().isShowLoading(); }, "the answer");
  }

  // A reference, so assigning to it changes the rests that the game itself reads.
  HideAndSeek& cooltimes = main.HideAndSeekData;
};

TEST_F(HideAndSeekTest, CatsHideAfterTheirRestAndAreFoundForHearts) {
  // At 100 each draw is won, which leaves the rests to decide when a cat hides.
  Set("hide_prob_me", "100");
  Set("hide_prob_friend", "100");
  cooltimes = {Now().AddSeconds(5), Now().AddSeconds(10)};
  // The checks fall around the two rests of 5 and 10 seconds: after 3 seconds neither cat hides,
  // after 7 the player's alone, after 12 both.
  player.Wait(3);
  EXPECT_FALSE(Home()->CheckHideAndSeek(kMine));
  player.Wait(4);
  EXPECT_TRUE(Home()->CheckHideAndSeek(kMine));
  EXPECT_FALSE(Home()->CheckHideAndSeek(kFriend));
  player.Wait(5);
  player.Reach("ButtonMyCat");
  player.Expect("hideAndSeekModePanel");
  Shot("home-hiding");

  TapAndAwaitAnswer("ButtonMyCat");
  // The player's cat brings 5 hearts and the friend's below brings 8: 5000, 5005, 5013.
  player.Expect("UserHeartCount", "5005");
  player.Expect("FlyingHeart");
  player.Absent("hideAndSeekModePanel");
  EXPECT_TRUE(Named("transformMyCat")->IsInside(*Named("HomeCatParent")));

  TapAndAwaitAnswer("ButtonFriendCat");
  player.Expect("UserHeartCount", "5013");
  // Each draw would still be won, so it is the new rest that keeps the cats from hiding again.
  player.Wait(3);
  EXPECT_FALSE(Home()->CheckHideAndSeek(kMine));
  EXPECT_FALSE(Home()->CheckHideAndSeek(kFriend));
}

TEST_F(HideAndSeekTest, ALostDrawStartsANewRest) {
  // Default times are long past, so both cats may draw at once.
  cooltimes = {};
  player.Wait(1.5);
  EXPECT_FALSE(Home()->CheckHideAndSeek(kMine));
  // The draw falls somewhere within the wait above, hence the 2 seconds of tolerance.
  EXPECT_NEAR((cooltimes.MyCatCooltime - Now()).TotalSeconds(), 180, 2);
  EXPECT_NEAR((cooltimes.FriendCatCooltime - Now()).TotalSeconds(), 120, 2);
}

TEST_F(HideAndSeekTest, EverySpotCanBeTappedAndTheCatsNeverShareOne) {
  Home()->StartHideAndSeek(CatType::MyCat);
  const Ref<Node> mine = Named("transformMyCat");
  // The player's cat stays where it is and the friend's is drawn again and again. Sharing a spot
  // would give a distance of 0.
  for (int draw = 0; draw < 100; ++draw) {
    Home()->StartHideAndSeek(CatType::FriendCat);
    ASSERT_GT(glm::distance(mine->Position(), Named("transformFriendCat")->Position()), 50);
  }
  for (const Ref<Node>& spot : Named("hideAndSeekSpots")->Children()) {
    // Moves the player's cat far off, so that it cannot cover the spot under test.
    mine->SetPosition({0, 2000});
    Named("transformFriendCat")->SetPosition(spot->Position());
    // Reach throws if something keeps the button from being tapped.
    EXPECT_NO_THROW(player.Reach("ButtonFriendCat")) << spot->Position().x;
  }
}

TEST(DrawAmong, FallsBackOnAllEntriesWhenNoneQualifies) {
  // With one entry that qualifies the draw has no choice. In the next line none does, and the only
  // entry is drawn all the same.
  EXPECT_EQ(DrawAmong(std::vector{1, 2, 3}, [](int n) { return n == 2; }), 2);
  EXPECT_EQ(DrawAmong(std::vector{7}, [](int) { return false; }), 7);
}

TEST_F(HideAndSeekTest, NoFriendHidesWhenNoneMay) {
  AllowOnly(0);
  Home()->StartHideAndSeek(CatType::FriendCat);
  EXPECT_FALSE(Home()->CheckHideAndSeek(kFriend));
}

TEST_F(HideAndSeekTest, AFriendWithAnUnseenEventWeighsMore) {
  // Builds the candidates afresh at each call, so it sees what has changed since the last. The id
  // must be among them.
  const auto weight = [](int id) {
    const Rows cats = UI_HideAndSeekCat::Candidates();
    return std::ranges::find(cats, id, [](const Row& cat) { return cat.Int("id"); })
        ->Int("hide_prob");
  };
  // Two points make the friend's event wait, which lifts the weight from 10 to 50. Once the event
  // is marked as seen, the weight is 10 again.
  main.SetCatData(kFriend, 2);
  EXPECT_EQ(weight(kFriend), 50);
  EXPECT_EQ(weight(kFriend + 1), 10);
  main.EventInven.SetEnable(kFriendsEvent);
  EXPECT_EQ(weight(kFriend), 10);
}

TEST_F(HideAndSeekTest, AnEventPlaysOnceInPlaceOfTheFind) {
  AllowOnly(kFriend);
  main.SetCatData(kFriend, 2);
  // The other friend has an event waiting as well, so the checks below can tell whether the right
  // one is played and marked.
  main.SetCatData(kFriend + 1, 2);
  Home()->StartHideAndSeek(CatType::FriendCat);
  player.Tap("ButtonFriendCat");
  player.Wait(0.25);
  Shot("home-cat-talk");

  // While the first cat is talking, a second find and the other friend's event are asked for.
  // Neither may start anew, so the cat is heard once.
  Home()->OnClick_FindFriendCat();
  EXPECT_TRUE(Home()->CheckCatEvent(std::to_string(kFriend + 1), {}));
  EXPECT_EQ(std::ranges::count(sounds, "cat_01"), 1);
  // A draw looks for the stories of all who may hide, and ends on the other friend's.
  AllowOnly(kFriend + 1);
  UI_HideAndSeekCat::Candidates();
  player.Wait(0.5);
  // The hiding is over and the rest has begun, yet the hearts stay at 5000: the event takes the
  // place of the usual reward.
  EXPECT_FALSE(Home()->CheckHideAndSeek(kFriend));
  EXPECT_NEAR((cooltimes.FriendCatCooltime - Now()).TotalSeconds(), 120, 2);
  EXPECT_EQ(main.User.Heart, 5000);
  player.Absent("Fx_CatTalk");

  player.Until(
      [&] {
        // The condition also does the work: each time it is asked, it moves the story on if it
        // can.
        if (player.Sees("NextButton")) player.Tap("NextButton");
        return player.Sees("SystemUI_ResultItem");
      },
      "the story's reward", 120);
  EXPECT_TRUE(main.EventInven.IsEnable(kFriendsEvent));
  // The event of the friend whose story was not played is still unseen.
  EXPECT_FALSE(main.EventInven.IsEnable(kFriendsEvent + 1));
  player.Tap("ButtonOk");
  player.Wait(2);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(HideAndSeekTest, ARefusedFindEndsTheHidingOnlyWhenTheBalancesArrive) {
  player.Wait(1);
  ScriptedServer server;
  main.GameServerURL = server.Address();
  // The new address is set before this, and the session is given again after it.
  HttpManager::Instance()->Initialize(3);
  HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
  Home()->StartHideAndSeek(CatType::MyCat);

  UserCatHideAndSeekAcquireResponse refusal;
  refusal.ResultNumber = 1;
  // The refusal is the one answer on offer, so no balances arrive and the cat goes on hiding.
  server.Answer(refusal);
  TapAndAwaitAnswer("ButtonMyCat");
  EXPECT_TRUE(Home()->CheckHideAndSeek(kMine));

  UserHaveMoneyResponse balances;
  balances.Heart = 77;
  // Answers in this order: the find is refused, and the request for the balances that follows it
  // gets 77 hearts.
  server.Script({server.ReplyWith(refusal), server.ReplyWith(balances)});
  bool granted = false;
  Home()->FindCat({}, [&] { granted = true; });
  player.Until("UserHeartCount", "77");
  EXPECT_FALSE(Home()->CheckHideAndSeek(kMine));
  // The end of the hiding must not be taken for a successful find.
  EXPECT_FALSE(granted);
  EXPECT_FALSE(Ui().isShowLoading());
}

// Passes each request on to the game's server, and breaks off the answers of the next few once the
// server has booked them.
class LosingRelay {
 public:
  explicit LosingRelay(std::string server) {
    relay_.Post(
        "/(.*)", [this, server](const httplib::Request& request, httplib::Response& response) {
          httplib::Client client(server);
          // The request is passed on before losses is looked at, so whatever is lost afterwards
          // has already reached the server.
          const httplib::Result answer =
              client.Post(request.path, request.body, request.get_header_value("Content-Type"));
          if (!answer) return void(response.status = 502);
          if (losses > 0) {
            --losses;
            // Announces a body and then fails to deliver it, which breaks the connection off. The
            // extra byte keeps the length above zero, so that even an empty answer has something
            // to lose.
            return response.set_content_provider(
                answer->body.size() + 1, "text/plain",
                [](size_t, size_t, httplib::DataSink&) { return false; });
          }
          response.status = answer->status;
          response.set_content(answer->body, "text/plain");
        });
    // Binding comes first because the system picks the port, and the address must be known before
    // anyone can call.
    address_ = "http://127.0.0.1:" + std::to_string(relay_.bind_to_any_port("127.0.0.1"));
    // Listening blocks, so it has a thread of its own. The constructor waits until the relay runs,
    // and the game can call it at once.
    listener_ = std::thread([this] { relay_.listen_after_bind(); });
    while (!relay_.is_running()) std::this_thread::yield();
  }
  ~LosingRelay() {
    // Stopping makes the listening thread return. Joining it first would wait forever.
    relay_.stop();
    listener_.join();
  }

  const std::string& Address() const { return address_; }

  // Set by the test while the relay's threads read it and count it down, hence atomic.
  std::atomic<int> losses = 0;

 private:
  httplib::Server relay_;
  std::string address_;
  std::thread listener_;
};

// The player finds the cat, the server books it, and all three tries lose the answer. The player
// presses the resend at once, or once the cat's rest has run out.
class LostFindTest : public HideAndSeekTest, public testing::WithParamInterface<double> {
 protected:
  // The members are built before this body runs, so server and relay both take the address of the
  // game's own server. Then the game is turned to the relay, while server goes on asking directly.
  LostFindTest() : server(Engine::Get().GetSettings(), main.GameServerURL) {
    // The same user as the game's, so that server sees the account that the find is booked on.
    server.identity = {main.Info.UserKey, main.Info.UUID};
    player.Wait(1);
    main.GameServerURL = relay.Address();
    HttpManager::Instance()->Initialize(3);
    HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
  }

  ServerClient server;
  LosingRelay relay{main.GameServerURL};
};

TEST_P(LostFindTest, IsBookedOnceAndRestsFromTheFirstTry) {
  const int hearts = main.User.Heart;
  const int finds = main.Counts.HideAndSeekCountMyCat;
  // Noted before the tap: the rest has to end at this time, however late the resend comes.
  const DateTime rested = Now().AddSeconds(SettingInt({"hide_time_me"}));
  Home()->StartHideAndSeek(CatType::MyCat);
  // As many as the tries that HttpManager makes, so the tap ends in the question whether to send
  // again.
  relay.losses = 3;
  player.Tap("ButtonMyCat");
  player.Until("SystemUI_SelectButtons", "@146");
  EXPECT_EQ(relay.losses, 0);

  player.Skip(GetParam());
  player.Tap("SystemUI_SelectButtons/Button0");
  player.Until([&] { return !Home()->CheckHideAndSeek(kMine) && !Ui().isShowLoading(); },
               "the end of the find");
  // Four requests have reached the server, three lost and one resent, but the reward and the count
  // go up once.
  EXPECT_EQ(main.User.Heart, hearts + SettingInt({"hide_reward_me"}));
  EXPECT_EQ(main.Counts.HideAndSeekCountMyCat, finds + 1);
  // Counted from the resend, the rest would end some 200 seconds later in the second case.
  EXPECT_NEAR((main.HideAndSeekData.MyCatCooltime - rested).TotalSeconds(), 0, 1);

  // Asks the server itself, past the relay, whether its books agree with what the game shows.
  const auto booked = server.Send<UserCatHideAndSeekRequest>();
  EXPECT_EQ(booked.MyCatAcquireCount, finds + 1);
  EXPECT_NEAR((booked.MyCatTime - main.HideAndSeekData.MyCatCooltime).TotalSeconds(), 0, 0.01);
  EXPECT_EQ(server.Send<UserHaveMoneyRequest>().Heart, main.User.Heart);
}

INSTANTIATE_TEST_SUITE_P(Resent, LostFindTest, testing::Values(0.0, 200.0), [](const auto& info) {
  return info.param == 0 ? "AtOnce" : "AfterTheRest";
});

TEST_F(HideAndSeekTest, NoCatHidesBeforeTheFirstTutorialEnds) {
  // A draw that is sure to be won and rests that are over leave the tutorial as the one thing that
  // can hold the cat back.
  Set("hide_prob_me", "100");
  cooltimes = {};
  Tuto_Manager::Instance().isCompleteTutorialForNewGame = false;
  ReloadScene();
  player.Wait(3);
  EXPECT_FALSE(Home()->CheckHideAndSeek(kMine));
  // Ends the tutorial in the running scene: the cat hides without another reload.
  Home()->FinishTutorial();
  player.Wait(1.5);
  EXPECT_TRUE(Home()->CheckHideAndSeek(kMine));
}

}  // namespace
}  // namespace plumtail
