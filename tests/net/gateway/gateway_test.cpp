/*
 * Tests the queue between the game's calls and the requester, and what the player sees when a
 * request fails. The scripted server decides how each post is answered, Done collects the results
 * in outcomes, and the number of posts tells how often a request was tried. A failure leads to one
 * of three ends: a dialog that sends the request again, a dialog that restarts the game, or a
 * restart at once. Until that is settled the queue stands still. Connect starts the gateway afresh
 * without a user, so most tests that use it set the session info again.
 */
#include "base/http.h"
#include "base/text.h"
#include "core/time_sys.h"
#include "net/calls/ajax_account.h"
#include "net/calls/ajax_store.h"
#include "net/calls/ajax_time.h"
#include "net/calls/ajax_update_game_data.h"
#include "net/calls/ajax_user_data.h"
#include "net/net_test.h"
#include "schema/messages/account.h"
#include "schema/messages/shop.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The texts by which ExpectDialog tells the two failure dialogs apart: with the first the same
// request is sent again, with the second the game starts over.
constexpr char kResend[] = "@146";
constexpr char kRestart[] = "@139";

class GatewayTest : public ScriptedNetTest {
 protected:
  // Costs 1 star and brings 10 hearts, so main.User.Heart shows how many of these purchases were
  // applied.
  void BuyHearts() { Ajax_Store::BuyNormalHeart(1, 10, Done()); }
  void StaySilent() { server.Script({{.held = true}}); }
};

TEST_F(GatewayTest, RunsOneRequestAtATimeInTheOrderOfTheCalls) {
  // The room map is asked for inside the first handler, when two other calls are already waiting.
  // It has to go to the end of the queue, so its page comes last.
  Ajax_UserData::GetItemInven([&](bool) { Ajax_UserData::GetRoomMap(Done()); });
  Ajax_Time::GetTime({});
  Ajax_UserData::SetMisc({});
  // Starts at one because the first request may be out before the first frame ends.
  size_t before = 1;
  player.after_frame = [&] {
    HttpTransfer::WaitForAll(player.patience);
    const size_t now = server.Posts().size();
    // With all transfers finished after every frame, a gateway that sent two requests side by side
    // would raise the count by two.
    EXPECT_LE(now, std::exchange(before, now) + 1);
  };
  EXPECT_TRUE(Outcome());

  std::vector<std::string> pages;
  for (const auto& post : server.Posts()) pages.push_back(post.page);
  EXPECT_THAT(pages, ElementsAre("UserItemInventory.aspx", "ServerTime.aspx",
                                 "UserDeviceMiscRegedit.aspx", "UserInteriorRoom.aspx"));
}

TEST_F(GatewayTest, ASilentServerGetsThreePostsAndThenThePlayerCanResend) {
  BuyHearts();
  ASSERT_TRUE(Outcome());
  Ui().ShowLoading(true);
  StaySilent();
  BuyHearts();
  Ajax_UserData::SetMisc(Done());
  // One post for the first purchase and three for the silent one make four. SetMisc is still
  // waiting.
  TimeOut(2, 4);
  ExpectDialog(kResend);
  player.Expect(kFailureDialog, "Please check your connection.");
  EXPECT_EQ(server.Posts().size(), 4u) << "Nothing overtakes the failed request";

  // Has to be set before the tap, which sends the request again.
  server.AnswerResult(0);
  player.Tap(kFailureButton);
  player.Wait(2);
  EXPECT_THAT(outcomes, ElementsAre(true, true, true));
  EXPECT_EQ(server.Posts().size(), 6u);
  // Two purchases of 10 hearts. The second was posted four times but is applied once.
  EXPECT_EQ(main.User.Heart, 20);
  player.Absent(kFailureDialog);

  // The server may have booked the purchase and lost its answer: only the same bytes tell it so.
  const auto posts = server.Posts();
  EXPECT_EQ(posts[4].body, posts[1].body);
  // The request that waited was never sent before, so it must not carry the key of the purchase.
  EXPECT_NE(posts[5].body.substr(0, 4), posts[4].body.substr(0, 4)) << "a new request's key";
}

TEST_F(GatewayTest, ALateAnswerToAnAbortedAttemptIsDropped) {
  auto late = server.ReplyWith(UserHaveMoneyResponse{.Heart = 1});
  auto current = server.ReplyWith(UserHaveMoneyResponse{.Heart = 2});
  // Both answers are held back, so that the first attempt runs out while its answer is still to
  // come.
  late.held = current.held = true;
  server.Script({late, current});
  Ajax_UpdateGameData::SyncCurrency(Done());
  TimeOut(1, 1);
  // Now both answers go out together, and only the one to the second attempt may count.
  server.Release();
  player.Wait(1);
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_EQ(main.User.Heart, 2);
}

TEST_F(GatewayTest, ARefusedConnectionOffersTheResendEachTime) {
  Connect(kRefusingAddress);
  // Connect has dropped the user, and without one the purchase would not be sent at all.
  HttpManager::Instance()->SetUserSessionInfo(42, "the-uuid");
  BuyHearts();
  ExpectDialog(kResend);
  // Going back does not give the request up: it is sent again, and the dialog returns with the
  // next failure.
  player.Back();
  player.Wait(1);
  ExpectDialog(kResend);
  // One line for each round, not for each attempt in it.
  EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                  [](auto& line) { return Contains(line, "Error : result(2)"); }),
            2);
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(GatewayTest, AnErrorStatusRestartsAtOnce) {
  server.Script({{.status = 500}});
  Ui().ShowLoading(true);
  BuyHearts();
  ExpectRestart();
  player.Absent(kFailureDialog);
  // The retries are used up first; "at once" means without a dialog.
  EXPECT_EQ(server.Posts().size(), 3u);
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(GatewayTest, AnUnknownServerNameRestartsAtOnce) {
  Connect(UnknownHostAddress());
  HttpManager::Instance()->SetUserSessionInfo(42, "the-uuid");
  BuyHearts();
  ExpectRestart();
  player.Absent(kFailureDialog);
  EXPECT_TRUE(WasLogged("Error : result(1)"));
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(GatewayTest, RubbishOffersARestart) {
  ExpectLoggedError("CheckExpire Packet Deserialize Process");
  server.Script({{"<html>Under maintenance</html>"}});
  Ui().ShowLoading(true);
  BuyHearts();
  ExpectDialog(kRestart);
  // Trying again would not make the answer readable, so there is no second post.
  EXPECT_EQ(server.Posts().size(), 1u);
  player.Tap(kFailureButton);
  ExpectRestart();
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(GatewayTest, AnAnswerThatCannotBeAppliedOffersARestart) {
  ExpectLoggedError("WeakReferenceHandler.CallResponse<UserEventOpenResponse>");
  // The server's answer is fine, but its handler cannot book event 100'000. It fails before the 5
  // hearts are added.
  Ajax_UpdateGameData::UpdateEventInven(100'000, {RewardTypes::HEART, 0, 5}, Done());
  ExpectDialog(kRestart);
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_EQ(main.User.Heart, 0);
}

TEST_F(GatewayTest, InitializeDropsEveryEarlierRequestAndFreesTheGateway) {
  StaySilent();
  BuyHearts();
  BuyHearts();
  // Makes sure that the first purchase is on its way, so that one request is dropped in flight and
  // the other in the queue.
  server.AwaitPosts(1);
  Connect(server.Address());
  server.AnswerResult(0);
  // The answer to the old purchase arrives after the new start and must change nothing.
  server.Release();

  HttpManager::Instance()->SetUserSessionInfo(43, "another");
  Ajax_UserData::SetMisc(Done());
  player.Wait(1);
  EXPECT_THAT(outcomes, ElementsAre(true));
  // The first purchase and SetMisc. The second purchase was never sent.
  EXPECT_EQ(server.Posts().size(), 2u);
  EXPECT_EQ(main.User.Heart, 0);
}

TEST_F(GatewayTest, ARequestBeforeLoginSendsNothingAndBlocksNothing) {
  ExpectLoggedError("not setting user access info");
  Connect(server.Address());
  BuyHearts();
  // Asking for the time needs no user, so it shows that the refused purchase does not block the
  // queue.
  Ajax_Time::GetTime([&](DateTime) { outcomes.push_back(true); });
  player.Wait(1);
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_EQ(server.Posts().size(), 1u);
}

TEST_F(GatewayTest, ALaterCopyDestroysItself) {
  const Ref<HttpManager> first = HttpManager::Instance();
  const Ref<Node> copy = Build("<node name='Copy' component='HttpManager'/>");
  EXPECT_EQ(HttpManager::Instance(), first);
  // The copy removes itself from the tree, and Instance goes on returning the first one.
  EXPECT_FALSE(copy->TryFind("Copy"));
}

TEST_F(GatewayTest, AnAnswerIsAppliedAfterItsScreenHasGone) {
  const Ref<Ajax_Store> calls = CreateNode("Store")->Add<Ajax_Store>();
  // Guard ties the handler to the component. Once that is destroyed the handler is not called, but
  // the hearts already paid for must still be booked.
  calls->BuyNormalHeart(1, 10, calls->Guard(Done()));
  calls->Destroy();
  player.Wait(1);
  EXPECT_EQ(main.User.Heart, 10);
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(GatewayTest, SomeCallsOfferTheResendWhateverWentWrong) {
  const Ajax_Store::Purchase paid{{Enums::InAppData::OrderID, "order"},
                                  {Enums::InAppData::Token, "receipt"}};
  const auto google = MarketTypes::GOOGLE;
  // The number beside each call is how many posts it makes before the dialog appears.
  const std::pair<std::function<void()>, size_t> calls_and_attempts[] = {
      {[&] { Ajax_Store::BuyCashItem(google, "stars", 30, 99, paid, Done()); }, 3},
      {[&] { Ajax_Store::BuyFixedPriceItem(google, "pass", 100, 499, paid, Done()); }, 3},
      {[&] { Ajax_UpdateGameData::SyncCurrency(Done()); }, 3},
      {[&] { Ajax_UpdateGameData::UpdateHideAndSeek(HideAndSeekTypes::MY_CAT, Done()); }, 3},
      {[&] { TimeSys::Instance().InitClock([&] { outcomes.push_back(true); }); }, 4}};
  for (const auto& [call, attempts] : calls_and_attempts) {
    const size_t before = server.Posts().size();
    outcomes.clear();
    server.Script({{.status = 500}});
    call();
    ExpectDialog(kResend);
    EXPECT_EQ(server.Posts().size(), before + attempts);

    // The clock needs a time in its answer, while the others do with a result code, which then
    // replaces the time as the script.
    server.Answer(ServerTimeResponse{.ServerTime = DateTime(2025, 1, 1)});
    if (attempts == 3) server.AnswerResult(0);
    player.Back();
    player.Wait(1);
    EXPECT_THAT(outcomes, ElementsAre(true));
    // Compares the last post with the first one of this call, to show that the dialog sent the
    // same request.
    EXPECT_EQ(server.Posts().back().page, server.Posts().at(before).page);
  }
  // The two purchases, 99 + 499, each counted once despite the failures.
  EXPECT_EQ(main.User.SumMoney, 598);
  EXPECT_FALSE(WasLogged("receipt"));
}

TEST_F(GatewayTest, NoOtherRequestCanRestartTheGameUnderAnUnsentReceipt) {
  server.Script({{.status = 500}});
  Ajax_Store::BuyCashItem(
      MarketTypes::GOOGLE, "stars", 30, 99,
      {{Enums::InAppData::OrderID, "order"}, {Enums::InAppData::Token, "receipt"}}, Done());
  // On its own a 500 for this call would restart the game. It has to wait behind the purchase,
  // whose three posts are the only ones.
  Ajax_UserData::SetMisc({});
  ExpectDialog(kResend);
  EXPECT_EQ(server.Posts().size(), 3u);
  EXPECT_TRUE(HttpManager::Instance());
}

TEST_F(GatewayTest, TheCallsWithoutALoginReportTheirOwnFailures) {
  main.Info.UUID = "kept";
  server.Script({{.status = 500}});
  Ajax_Account::LoginAccount(AcccountLinkBenderType::BRIMLOFT_LOGIN_TICKET,
                             {{Enums::BenderData::LoginTicket, "CODE"}}, Done());
  EXPECT_FALSE(Outcome());
  EXPECT_EQ(server.Posts().size(), 4u);

  // Creates an account, expects failure and looks for the dialog by the first twelve bytes of its
  // text. The sounds are cleared first so that an alert from an earlier round cannot count.
  const auto expect_message = [&](TextId text) {
    sounds.clear();
    Ajax_Account::CreateAccount(AcccountLinkBenderType::NONE, "Mochi", {}, Done());
    EXPECT_FALSE(Outcome());
    player.Until("SystemUI_Dialogue", Text(text).substr(0, 12));
    EXPECT_THAT(sounds, testing::Contains("alert"));
    player.Back();
    player.Wait(1);
  };
  // The 500 from above is still in the script here. The next two cases are answers that arrive but
  // carry a result code.
  expect_message({"request_1"});
  server.AnswerResult(302);
  expect_message({"fail_create1"});
  server.AnswerResult(50);
  expect_message({"request_2"});
  // None of the failures may overwrite the user who was stored.
  EXPECT_EQ(main.Info.UUID, "kept");
}

TEST_F(GatewayTest, WithoutTheServersTimeTheDevicesIsShiftedToTheGamesZone) {
  std::vector<TimeSpan> ahead;
  const auto ask = [&] {
    // Measured inside the callback, at the same moment as the answer, so that the difference is
    // exact.
    Ajax_Time::GetTime([&](DateTime time) { ahead.push_back(time - player.UtcNow()); });
    player.Wait(1);
  };
  server.AnswerResult(50);
  ask();
  HttpManager::Instance()->Destroy();
  // Lets a frame pass after Destroy, so that the second question is asked without a manager.
  player.Step();
  ask();
  // Nine hours ahead of UTC both times: 00:30 on the device's UTC clock is 09:30 in the game.
  EXPECT_THAT(ahead, ElementsAre(TimeSpan::FromHours(9), TimeSpan::FromHours(9)));
}

}  // namespace
}  // namespace plumtail
