/*
 * Puts the game's Ajax_ calls through a fixture that gives each test its own account, then checks
 * what the answers do to main and RoomItemInventory. SetUp connects, creates the account and logs
 * in, so the sums in the tests start from 100 hearts and 20 stars. A test hands out handlers from
 * Ok, lets the calls queue, and runs Settle before it reads what they changed. Done and Outcome
 * serve calls that are awaited one at a time or are expected to fail. TearDown takes a snapshot,
 * logs in again and compares, so a test must leave main as the server holds it.
 */
#include <source_location>

#include "base/receipt.h"
#include "core/player/room_item_inventory.h"
#include "core/save/plain_store.h"
#include "core/time_sys.h"
#include "device/notification_center.h"
#include "net/calls/every_call.h"
#include "net/net_test.h"

// Every call against the real local server. After each test, what the calls made of the player's
// state must be what a fresh login loads.
namespace plumtail {
namespace {

using enum RewardTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Provider = AcccountLinkBenderType;
using Update = Ajax_UpdateGameData;

class CallsTest : public NetTest {
 protected:
  // The account has to exist before LogIn, which takes its key and UUID from main.Info. The
  // balance check guards the sums in the tests, which all count from these two numbers.
  void SetUp() override {
    Connect(Engine::Get().GetSettings().game_server_release);
    Ajax_Account::CreateAccount(Provider::NONE, "Mochi", {}, Done());
    ASSERT_TRUE(Outcome());
    LogIn();
    ASSERT_EQ(Balances(), std::pair(100, 20));
  }

  // The snapshot has to come first, because LogIn overwrites main with what the server sends. A
  // call that changed only the client, or only the server, shows up here as a difference, even if
  // the test itself did not look at that value. The UUID must not have reached the log in the
  // whole run.
  void TearDown() override {
    const std::string played = Snapshot();
    LogIn();
    EXPECT_EQ(played, Snapshot());
    EXPECT_FALSE(WasLogged(main.Info.UUID));
  }

  // Loads the account named in main.Info in full. The session info is set first because the later
  // loads are made in that user's name. Tests also use it to change accounts, after a call has put
  // another user into main.Info.
  void LogIn() {
    using Load = Ajax_UserData;
    HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
    Load::LoginAccount(Done(), {});
    EXPECT_TRUE(Outcome());
    // Each load is awaited before the next one starts, so a failure belongs to exactly one of
    // them.
    for (const auto load :
         {Ajax_Time::GetUserDailyData, Load::GetEventInven, Load::GetItemInven, Load::GetSNSList,
          Load::GetCatDataList, Load::GetPictureCollectionList, Load::GetHomePictureCollectionList,
          Load::GetHideAndSeekData, Load::GetCollectionRewardList, Load::GetPuzzlePieceList,
          Load::GetPuzzlePictureList, Load::GetTripData, Load::GetRoomInventory, Load::GetRoomMap,
          Load::SetMisc}) {
      load(Done());
      EXPECT_TRUE(Outcome());
    }
  }

  // A handler for a call that must succeed. Such calls may queue up, until Settle.
  auto Ok(std::source_location where = std::source_location::current()) {
    // Counted when the handler is made, not when the call is sent. A handler that is made but
    // never called therefore keeps Settle waiting until it gives up. The default argument is
    // evaluated where Ok is called, so a failure names the line in the test. The trailing pack
    // lets one handler fit calls that answer with more than a bool.
    ++unanswered_;
    return [this, where](bool ok, auto&&...) {
      EXPECT_TRUE(ok) << "The call in line " << where.line();
      --unanswered_;
    };
  }
  void Settle() {
    // Waits for the handlers of Ok only. A call with a handler of its own is covered just when a
    // counted call follows it in the queue.
    player.Until([this] { return unanswered_ == 0; }, "the answers", 2);
  }

  void Give(RewardTypes type, int id, int count) {
    // Settling here means that the item, and everything queued before it, is booked when Give
    // returns.
    Update::UpdateItemCount(type, id, count, Ok());
    Settle();
  }
  // Hearts and stars.
  std::pair<int, int> Balances() const { return {main.User.Heart, main.User.Cash}; }

  // Fills in the trip that StartTrip sends. Its start is the next full hour, counted from midnight
  // so that 23:40 leads to 00:00 of the next day. From a start at 20:00 the pictures are due at
  // 20:03 and 20:06, and the trip ends with the last one. The lists with an entry for each picture
  // must stay as long as PictureCount.
  void PlanTrip() {
    const DateTime start = Now().Date().AddHours(Now().Hour() + 1);
    main.TravelingData = {.TripID = "1",
                          .TripPrice = 10,
                          .TripFinishTime = start.AddMinutes(6),
                          .PictureCount = 2,
                          .SendPictureID = {"1001011", "1000001"},
                          .RemovePictureItems = {"1,1", "0,0"},
                          .TripStartTime = start,
                          .TripPictureTime = {start.AddMinutes(3), start.AddMinutes(6)},
                          .TakePictureState = {false, false}};
  }

 private:
  int unanswered_ = 0;
};

TEST_F(CallsTest, ALoginCodeLeadsBackToTheAccount) {
  const UserInfo mochi = main.Info;
  std::vector<AccountLink> links;
  Ajax_Account::RegistBender(Provider::BRIMLOFT_LOGIN_TICKET, {}, Ok());
  Ajax_Account::RegistBender(Provider::FACEBOOK, {{Enums::BenderData::Facebook_Token, "t"}}, Ok());
  Ajax_Account::UnRegistBender(Provider::FACEBOOK, Ok());
  // This handler is not counted, but the nickname call behind it is, so Settle returns only after
  // the list has arrived.
  Ajax_Account::GetLinkBenderList([&](bool, auto list) { links = list; });
  Update::UpdateNickname("Dango", Ok());
  Settle();
  // Two links were made and one was taken back. The size is asserted because links[0] is used
  // below.
  ASSERT_EQ(links.size(), 1u);

  // Planted only in main, so that the creation of the next account has something to clear.
  main.PictureCollection = {"1001_01_1"};
  Ajax_Account::CreateAccount(Provider::NONE, "Other", {}, Ok());
  Settle();
  EXPECT_THAT(main.PictureCollection, IsEmpty()) << "A new account inherits nothing";
  LogIn();
  Ajax_Account::DeletAccount(Ok());
  // The account is gone, so the login must end in the second callback. That one gets no bool, and
  // bind_front supplies the true that Ok expects.
  Ajax_UserData::LoginAccount([](bool) { FAIL(); }, std::bind_front(Ok(), true));
  Settle();

  Ajax_Account::LoginAccount(Provider::BRIMLOFT_LOGIN_TICKET,
                             {{Enums::BenderData::LoginTicket, links[0].LinkBenderId}}, Ok());
  Settle();
  // Emptied and read back, to show that the login by code also stored the user's info and did not
  // just set it in memory.
  main.Info = {};
  main.LoadUserInfo();
  EXPECT_EQ(std::pair(main.Info.UUID, main.Info.ServiceSerial),
            std::pair(mochi.UUID, mochi.ServiceSerial));
  // The login by code restores who the player is; the nickname and the rest of the state come with
  // the loads.
  LogIn();
  EXPECT_EQ(main.User.NickName, "Dango");
  EXPECT_FALSE(WasLogged(links[0].LinkBenderId));
}

TEST_F(CallsTest, TheDayIsTheServers) {
  // The clock's callback has no arguments, hence the bound true.
  TimeSys::Instance().InitClock(std::bind_front(Ok(), true));
  Ajax_DailyReward::GetDailyReward(DailyRewardTypes::GIFT, HEART, 0, 5, Ok());
  Ajax_DailyReward::GetDailyReward(DailyRewardTypes::GIFT_AD, CONSUMABLE_ITEM, 2, 3, Ok());
  Update::TapjoyADPlayCount(Ok());
  Ajax_Time::GetUserDailyData(Ok());
  Settle();
  EXPECT_EQ(Now().ToString("yyyy-MM-dd HH"), "2025-03-01 19");
  EXPECT_EQ(Load::LoadString("ToDayDatetime"), "20250301");
  EXPECT_EQ(std::pair(main.Counts.DailyRewardCount, main.Counts.DailyRewardADCount),
            std::pair(1, 1));
  // The gift adds 5 hearts to the 100, and the one for the video adds 3 of item 2.
  EXPECT_EQ(std::pair(main.User.Heart, main.ItemInven[2]), std::pair(105, 3));
  EXPECT_EQ(main.User.TownFrameID, "1");
}

TEST_F(CallsTest, MailIsNewUntilSeenAndPaysOnce) {
  Ajax_Mail::CheckMail(Done());
  EXPECT_TRUE(Outcome());
  std::vector<MailBox> mails;
  Ajax_Mail::GetMailSList([&](bool, auto list) { mails = list; });
  // The handler above is not one of Ok's, so there is nothing for Settle to wait for.
  player.Wait(0.1);
  ASSERT_FALSE(mails.empty());
  // CheckMail answers whether there is mail beyond this saved index. With the index of the last
  // mail stored, the same mailbox no longer counts as new, although nothing has been received yet.
  Save::SaveLong("MailLastIndex", mails.back().Index);
  Ajax_Mail::CheckMail(Done());
  EXPECT_FALSE(Outcome());

  for (const MailBox& mail : mails) Ajax_Mail::ReceiveMail(mail, Ok());
  // A second claim of the same mail must fail and pay nothing: the hearts stay at 150, which is
  // 100 and the 50 from the mails.
  Ajax_Mail::ReceiveMail(mails.back(), Done());
  EXPECT_FALSE(Outcome());
  EXPECT_EQ(Balances(), std::pair(150, 20));
  EXPECT_THAT(RoomItemInventory::OnInventoryWall(), ElementsAre(Pair(2001, 2)));
}

TEST_F(CallsTest, ThePlayerShops) {
  // The order number and the receipt depend on the product alone, so buying "stars" twice presents
  // the same order twice.
  const auto paid = [](const std::string& product) {
    return Ajax_Store::Purchase{
        {Enums::InAppData::OrderID, "order-" + product},
        {Enums::InAppData::Token, MakeReceipt("order-" + product, product)}};
  };
  int banners_removed = 0;
  Ajax_Store::remove_banner = [&] { ++banners_removed; };
  std::vector<std::string> results;
  const auto note = [&](bool, std::string result) { results.push_back(result); };
  Ajax_Store::BuyCashItem(MarketTypes::GOOGLE, "stars", 30, 99, paid("stars"), note);
  Ajax_Store::BuyFixedPriceItem(MarketTypes::GOOGLE, "pass", 100, 499, paid("pass"), note);
  // The repeated order is refused with 1401 and adds no stars.
  Ajax_Store::BuyCashItem(MarketTypes::GOOGLE, "stars", 30, 99, paid("stars"), note);
  Ajax_Store::BuyNormalHeart(10, 200, Ok());
  Ajax_Store::BuyNormalItem(5, 3, 2, Ok());
  Ajax_Store::BuySNSContentCount("heart", 50, 6, Ok());
  Ajax_Store::BuySNSContentCount("cash", 7, 6, Ok());
  // An unknown currency must not reach its handler at all.
  Ajax_Store::BuySNSContentCount("fish", 7, 6, [](bool) { FAIL(); });
  Update::SellItem(3, 1, 2, Ok());
  Settle();
  EXPECT_THAT(results, ElementsAre("SUCCESS", "SUCCESS", "1401"));
  // Stars: 20 + 30 + 100 from the two purchases, then 10 for hearts, 5 for the item and 7 for
  // posts leave 128. Hearts: 100 + 200 bought, 50 spent on posts and 2 earned by the sale make
  // 252.
  EXPECT_EQ(Balances(), std::pair(252, 128));
  EXPECT_EQ(main.User.SNSCount, 36);
  EXPECT_EQ(banners_removed, 1);
  EXPECT_EQ(main.FixedPriceLeftDate.Date(), Now().Date().AddDays(27));

  // The four ways to pay cost 16 hearts and 8 stars between them, so one of them is free. With the
  // 30 stars taken below, 252 becomes 236 and 128 becomes 90.
  for (const int type : {1, 2, 3, 4}) {
    Ajax_Store::LesserShop(static_cast<LesserShopBuyTypes>(type), 8, 4, 1, Ok());
  }
  Update::UpdateUserCash(-30, Ok());
  Settle();
  EXPECT_EQ(Balances(), std::pair(236, 90));
  EXPECT_EQ(main.ItemInven[4], 4);
}

TEST_F(CallsTest, ATripIsPaidForAnnouncedAndBringsItsPictures) {
  Give(CONSUMABLE_ITEM, 1, 3);
  Ajax_Trip::UpdatePackageFilm(FilmTypes::FILM_1, 0, Ok());
  Ajax_Trip::UpdatePackageFilm(FilmTypes::FILM_2, 5, Ok());
  Ajax_Trip::UpdatePackageMoney(30, Ok());
  Settle();
  PlanTrip();
  Ajax_Trip::StartTrip(Ok());
  Settle();
  // The film takes 5 hearts, the travel money 30 and the trip itself 10, which leaves 55 of 100.
  EXPECT_EQ(Balances(), std::pair(55, 20));
  EXPECT_EQ(main.ItemInven[1], 1);
  const auto& pending = FindInScene<NotificationCenter>()->Pending();
  // The id of each notification is kept in the local store under the picture's name, and is looked
  // up there. Both value() and at() throw if it is missing.
  const auto scheduled = [&](const char* name) {
    return pending.at(std::stoi(MainSystem::LoadLocal_String(name).value()));
  };
  EXPECT_EQ(pending.size(), 2u);
  EXPECT_EQ(scheduled("TripPicture_0").body, Text("push_pic0"));
  EXPECT_EQ(scheduled("TripPicture_1").body, Text("push_picF"));
  // Notifications are due in UTC, nine hours behind the game's clock: the picture planned for
  // 20:06 is announced just before 11:06.
  EXPECT_EQ(scheduled("TripPicture_1").due.AddSeconds(1).ToString("HH:mm"), "11:06");

  Ajax_Trip::CompleteTrip(3, Ok());
  Ajax_Trip::TakePicture(0, {{1, 2}}, {101101}, {2, 1}, {1001, 1}, 8, Ok());
  Ajax_Trip::TakePicture(1, {}, {}, std::vector<UserItem>{{2, 1}, {3, 1}}, 0, Ok());
  Ajax_Trip::TakePictureHome(1001011, {{1, 3}}, {101101, 101102}, Ok());
  Update::UpdatePictureCollectionMaster(1001011, Ok());
  Settle();
  // The hearts spent on the way come out of the package, 30 - 8 = 22, and not out of the player's
  // balance. Ending the trip early costs 3 of the 20 stars.
  EXPECT_EQ(std::pair(main.TripPackage.Heart, main.User.Cash), std::pair(22, 17));

  // Loaded again so that the checks below see the server's records.
  Ajax_UserData::GetCatDataList(Ok());
  Ajax_UserData::GetPictureCollectionList(Ok());
  Ajax_UserData::GetHomePictureCollectionList(Ok());
  Settle();
  // Cat 1 was met twice on the trip and three times at home. Cat 101101 was in both pictures but
  // is collected once.
  EXPECT_THAT(main.CatsData.EnCount, ElementsAre(Pair("1", 5)));
  EXPECT_THAT(main.PictureCollection, ElementsAre("1001_01_1", "1000_00_1"));
  EXPECT_THAT(main.CatCollection, ElementsAre("1001_01_1:101101", "1001_01_1:101102"));
}

TEST_F(CallsTest, ATripIsExtendedAndEndedByAVideo) {
  Give(CONSUMABLE_ITEM, 1, 2);
  PlanTrip();
  Ajax_Trip::StartTrip(Ok());
  Settle();
  Ajax_Trip::UpdateExtentionPicture(4, 1001011, Ok());
  // Without a price the trip ends free of charge: the 4 stars missing below paid for the third
  // picture.
  Ajax_Trip::CompleteTrip(Ok());
  Ajax_UserData::GetTripData(Ok());
  Settle();
  EXPECT_EQ(Balances(), std::pair(90, 16));
  EXPECT_EQ(std::pair(main.TravelingData.isCompleteNow, main.TravelingData.PictureCount),
            std::pair(true, 3));
}

TEST_F(CallsTest, PostsComeAndGo) {
  const SNS_Reply replies{.isNew = true, .replyList = {7, 8}};
  const std::vector<PostLayer> layers{{.SpriteName = "bridge"}};
  const std::string first = "20250301190000001";
  const std::string second = "20250301190000002";
  // The next post gets the number after this total, which is 13.
  main.User.PictureTotalCount = 12;
  Update::UploadSNSContent(first, true, "1001011", "", replies, layers, Ok());
  Settle();
  // Read before the next uploads, whose answers may replace it. The post uploaded again is
  // numbered with the negative of this index.
  const int first_index = main.LastPostIDX;
  Update::ReUploadSNSContent(second, 3, "1000001", "", {}, layers, Ok());
  Update::ReUploadSNSContent(first, 3, "1000001", "", {}, layers, Ok());  // Held already.
  Ajax_SNS_Content::GetHeart(first, 9, Ok());
  Settle();
  EXPECT_THAT(main.ContentListData, ElementsAre(second, first));
  EXPECT_EQ(main.ContentListDataInfo.at(first).PostNo, 13);
  EXPECT_EQ(main.ContentListDataInfo.at(second).PostNo, -first_index);
  // One repeat upload is paid for, 20 - 3 = 17; the one for the post already held costs nothing.
  EXPECT_EQ(Balances(), std::pair(109, 17));

  Ajax_SNS_Content::DeleteContent(first, Ok());
  Settle();
  // Takes the post out of main too, so that the snapshot matches what the login in TearDown finds
  // after the deletion.
  main.RemoveContentData(first);
}

TEST_F(CallsTest, TheRoomIsFurnished) {
  using Room = RoomItemInventory;
  const RoomItemInfo cushion(RoomItemType::ITEM, 1001);
  Ajax_RoomStore::BuyItem(cushion, 2, Ok());
  Ajax_RoomStore::BuyItem({RoomItemType::WALL, 2001}, "cash", 7, 3, Ok());
  Give(AREA, 3001, 1);
  Give(AREA, 3002, 1);
  // The cushion's price is for one piece and is paid twice, while the 7 stars cover all three
  // wallpapers.
  EXPECT_EQ(Balances(), std::pair(100 - 2 * cushion.BuyPrice, 13));

  // Both cushions go into the room. The one at 9 moves to 20 and is flipped, and the one at 8 goes
  // back, so a single one remains on the map.
  Ajax_RoomEdit::InventoryToMap(1001, 8, false, Ok());
  Ajax_RoomEdit::InventoryToMap(1001, 9, false, Ok());
  Ajax_RoomEdit::MapToMap(1001, 9, 20, true, Ok());
  Ajax_RoomEdit::MapToInventory(1001, 8, false, Ok());
  Ajax_RoomEdit::SaveWall(2001, 0, Ok());
  Ajax_RoomEdit::SaveWall(2001, 1, Ok());
  // Item 0 clears the right wall and returns its paper. Of three papers one then hangs on the
  // left, and the sale of two below empties the inventory.
  Ajax_RoomEdit::SaveWall(0, 1, Ok());
  Ajax_RoomEdit::SaveFloor(3001, Ok());
  // A new floor puts the old one back into the inventory, which is why 3001 is found there.
  Ajax_RoomEdit::SaveFloor(3002, Ok());
  Ajax_RoomInven::SellItem({RoomItemType::WALL, 2001}, 2, Ok());
  Settle();
  ASSERT_EQ(Room::OnMap().size(), 1u);
  EXPECT_EQ(std::pair(Room::OnMap()[0].Index, Room::OnMap()[0].Flipped), std::pair(20, true));
  EXPECT_EQ(std::tuple(Room::WallLeft, Room::WallRight, Room::Floor), std::tuple(2001, 0, 3002));
  EXPECT_THAT(Room::OnInventoryWall(), IsEmpty());
  EXPECT_THAT(Room::OnInventoryFloor(), ElementsAre(Pair(3001, 1)));
}

TEST_F(CallsTest, ThingsAreTraded) {
  // The order of the trades matters: item 2 from the first pays for the second, and the area from
  // the second is used up in the third.
  Update::UpdateItemCount(1, 5, Ok());
  Give(FURNITURE, 1001, 3);
  Ajax_CombineItems::CombineItemToItem("heart", 4, {{1, 2}}, {2, 1}, Ok());
  Ajax_CombineItems::CombineItemToInterior("cash", 3, {{1, 1}, {2, 1}}, {AREA, 3001, 1}, Ok());
  // The currency "none" makes the price of 50 meaningless. Only the 4 and 1 hearts and the 3 stars
  // of the other trades are taken.
  Ajax_CombineItems::CombineInteriorToInterior("none", 50, {{FURNITURE, 1001, 2}, {AREA, 3001, 1}},
                                               {FURNITURE, 1002, 1}, Ok());
  Ajax_CombineItems::CombineInteriorToItem("heart", 1, {{FURNITURE, 1001, 1}}, {{3, 1}, {4, 2}},
                                           Ok());
  Settle();
  EXPECT_EQ(Balances(), std::pair(95, 17));
  EXPECT_THAT(RoomItemInventory::OnInventoryItem(), ElementsAre(Pair(1002, 1)));
  EXPECT_TRUE(WasLogged("request.UseInteriorItemList : AREA, 3001, 1"));
}

TEST_F(CallsTest, RewardsPiecesAndFindsAreBooked) {
  Update::UpdateEventInven(2, {HEART, 0, 20}, Ok());
  Ajax_CollectionItem::OpenCollectionReward(1, STAR, 0, 5, Ok());
  Ajax_CollectionItem::OpenCollectionReward(1009, FURNITURE, 1001, 2, Ok());
  Ajax_Puzzle::GetPuzzlePieceWithCooltime(1, 25, Ok());
  Ajax_Puzzle::GetPuzzlePieceWithCurrency(2, "heart", 40, 1, 2, Ok());
  Ajax_Puzzle::GetPuzzlePieceWithCurrency(3, "cash", 4, 0, 0, Ok());
  Ajax_Puzzle::GetPuzzlePieceWithCurrency(4, "none", 4, 1, 1, Ok());
  Ajax_Puzzle::GetPuzzlePieceWithItem(5, 1, 1, Ok());
  Settle();
  // Hearts: 100 + 20 from the event - 40 for piece 2. Stars: 20 + 5 from the collection - 4 for
  // piece 3. Piece 4 is free because its currency is "none".
  EXPECT_EQ(Balances(), std::pair(80, 21));
  EXPECT_EQ(main.User.PuzzleCooltime - main.User.MailmanHideTime,
            TimeSpan::FromMinutes(SettingFloat("mailman_hidetime_min")));

  // Taken before Settle lets the clock run on, since the cooldown must be exactly this moment plus
  // the setting.
  const DateTime found = Now();
  Update::UpdateHideAndSeek(HideAndSeekTypes::MY_CAT, Ok());
  Update::UpdateHideAndSeek(HideAndSeekTypes::FRIEND_CAT, Ok());
  Ajax_UserData::GetPuzzlePieceList(Ok());
  Settle();
  EXPECT_EQ(main.User.Heart,
            80 + SettingInt("hide_reward_me") + SettingInt("hide_reward_friend_heart"));
  EXPECT_EQ(main.HideAndSeekData.MyCatCooltime, found.AddSeconds(SettingInt("hide_time_me")));
  EXPECT_TRUE(main.PuzzlePieceList.IsEnable(5));
}

}  // namespace
}  // namespace plumtail
