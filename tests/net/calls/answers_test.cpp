/*
 * Drives the Ajax calls against scripted answers and checks the requests they send, the player
 * data they change in main and what their callbacks receive. Each test sets the next answer, makes
 * a call with Done() or a callback of its own, lets Outcome() report the result and then reads
 * main or the server's last request. The constructor's balances and one-picture trip are the
 * starting point for the expected numbers. Answers often carry odd totals such as 888 and 777, so
 * that a balance taken from the server cannot be mistaken for one counted locally.
 */
#include "base/device_languages.h"
#include "base/format.h"
#include "core/player/room_item_inventory.h"
#include "engine/os/desktop.h"
#include "net/calls/every_call.h"
#include "net/net_test.h"
#include "schema/messages.h"

// What the calls send, and what they make of answers that the local server would never give.
namespace plumtail {
namespace {

using enum RewardTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Provider = AcccountLinkBenderType;
using Update = Ajax_UpdateGameData;

class AnswersTest : public ScriptedNetTest {
 protected:
  AnswersTest() {
    main.User = {.NickName = "Mochi", .Heart = 100, .Cash = 20};
    main.TravelingData = {.TripID = "1",
                          .TripPrice = 10,
                          .PictureCount = 1,
                          .SendPictureID = {"1001011"},
                          .RemovePictureItems = {"1,0"},
                          .TripPictureTime = {DateTime(2025, 3, 1, 19, 3)},
                          .TakePictureState = {false}};
    main.ItemInven.clear();
  }

  // Hearts and stars after the call that was just made, starting from 100 and 20 each time.
  std::pair<int, int> BalancesAfter() {
    // Reading also puts the balances back to 100 and 20, so calls can be checked one after another
    // without their effects adding up.
    EXPECT_TRUE(Outcome());
    return {std::exchange(main.User.Heart, 100), std::exchange(main.User.Cash, 20)};
  }
};

// Makes one call after another under the same refusal and compares a snapshot of the data from
// before with one from after. A new call can be added to the list without changing a number, as
// long as its callback comes from refused().
TEST_F(AnswersTest, ARefusalChangesNothingAndIsReportedOnce) {
  server.AnswerResult(50);
  const std::string before = Snapshot();
  const RoomItemInfo cushion(RoomItemType::ITEM, 1001);
  const Ajax_Store::Purchase paid{{Enums::InAppData::OrderID, ""}, {Enums::InAppData::Token, ""}};
  size_t calls = 0;
  // Builds a callback for whatever values a call hands over besides its success flag, and counts
  // how many were built. The expected values are copied into it, because it runs after refused()
  // has returned.
  const auto refused = [&]<typename... Values>(Values... expected) {
    ++calls;
    return [=, this](bool ok, Values... values) {
      EXPECT_EQ(std::tuple(values...), std::tuple(expected...));
      outcomes.push_back(ok);
    };
  };
  const RewardItem star{STAR, 0, 1};

  Ajax_Account::RegistBender(Provider::BRIMLOFT_LOGIN_TICKET, {}, refused(50));
  Ajax_Account::GetLinkBenderList(refused(std::vector<AccountLink>()));
  // The second callback must not run at all when the login is refused.
  Ajax_UserData::LoginAccount(refused(), [] { FAIL(); });
  Ajax_UserData::GetTripData(refused());
  Ajax_Time::GetUserDailyData(refused());
  Ajax_DailyReward::GetDailyReward(DailyRewardTypes::GIFT, STAR, 0, 1, refused(star));
  Ajax_Mail::GetMailSList(refused(std::vector<MailBox>()));
  Ajax_Mail::CheckMail(refused());
  Ajax_Store::BuyFixedPriceItem(MarketTypes::GOOGLE, "pass", 1, 1, paid,
                                refused(std::string("50")));
  Ajax_Store::BuyNormalItem(1, 1, 1, refused());
  Ajax_Trip::StartTrip(refused());
  Ajax_Trip::TakePicture(0, {}, {}, {1, 1}, {1001, 1}, 1, refused());
  Update::UpdateItemCount(FURNITURE, 1001, 1, refused(std::string()));
  Update::ReUploadSNSContent("20250301190000001", 3, "1001011", "", {}, {}, refused());
  Update::UpdateHideAndSeek(HideAndSeekTypes::MY_CAT, refused());
  Update::TapjoyADPlayCount(refused());
  Ajax_RoomStore::BuyItem(cushion, 1, refused());
  Ajax_CombineItems::CombineItemToItem("heart", 1, {{1, 1}}, {2, 1},
                                       refused(std::optional<UserItem>()));
  Ajax_CollectionItem::OpenCollectionReward(1, STAR, 0, 1, refused(star));
  Ajax_Puzzle::GetPuzzlePieceWithCurrency(7, "heart", 1, 1, 1, refused(0));
  player.Wait(3);

  // As many outcomes as callbacks, all false: a callback that was skipped or ran twice would
  // change the length.
  EXPECT_EQ(outcomes, std::vector<bool>(calls, false));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(MainSystem::LoadLocal_String("TripPicture_0"));
}

TEST_F(AnswersTest, SomeCallsTakeTheServersTotalsAndOthersCountForThemselves) {
  server.Answer(BuyShopStarResponse{.ChangedStar = 888});
  // These first three calls ignore the totals in the answer and use their own arguments: 100 + 50
  // hearts and 20 - 5 stars here, then 20 - 3 stars, then 100 - 5 hearts.
  Ajax_Store::BuyNormalHeart(5, 50, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(150, 15));
  server.Answer(UserTourEndStarUseResponse{.Star = 888});
  Ajax_Trip::CompleteTrip(3, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(100, 17));
  server.Answer(UserTourBagFilmUpdateResponse{.Heart = 777});
  Ajax_Trip::UpdatePackageFilm(FilmTypes::FILM_2, 5, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(95, 20));

  server.Answer(LesserShopResponse{.Star = 888, .Heart = 777});
  // From here on the server's totals win, but a call replaces only the balances it is concerned
  // with. The daily reward of a star, for one, leaves the hearts at 100 although the answer says
  // 777.
  Ajax_Store::LesserShop(LesserShopBuyTypes::AD, 5, 1, 1, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(777, 888));
  EXPECT_EQ(server.Last<LesserShopRequest>().UseCount, 0);
  server.Answer(BuyShopInteriorItemResponse{.Star = 888, .Heart = 777});
  Ajax_RoomStore::BuyItem({RoomItemType::ITEM, 1001}, 1, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(777, 888));
  server.Answer(UserDailyRewardResponse{.Star = 888, .Heart = 777});
  Ajax_DailyReward::GetDailyReward(DailyRewardTypes::GIFT, STAR, 0, 1, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(100, 888));
  server.Answer(UserPictureExtensionResponse{.Star = 888});
  Ajax_Trip::UpdateExtentionPicture(4, 1, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(100, 888));
  server.Answer(UserPostHeartAcquireResponse{.HaveHeartCount = 777});
  Ajax_SNS_Content::GetHeart("1", 5, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(777, 20));
  server.Answer(UserDataUpdateResponse{.Star = 888, .Heart = 777});
  // The request carries the balance before the change and the change itself, even where the sum
  // would be below zero. The balance afterwards comes from the answer.
  Update::UpdateUserCash(-30, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(777, 888));
  EXPECT_EQ(server.Last<UserDataUpdateRequest>().UserData,
            (ShareFormat::UserData{UserDataTypes::STAR, "20", "-30"}));
}

TEST_F(AnswersTest, EachCallCreditsOnlyItsOwnKindsOfReward) {
  // None of these four calls credits the reward it is given, nor does the combination take away
  // the five stars. The event and the collection entry are still marked as received.
  Update::UpdateEventInven(1, {FURNITURE, 1001, 1}, {});
  Update::UpdateItemCount(HEART, 0, 5, {});
  Ajax_CombineItems::CombineInteriorToInterior("none", 0, {{STAR, 0, 5}}, {HEART, 0, 5}, {});
  Ajax_CollectionItem::OpenCollectionReward(1, POST_ADD, 0, 6, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(100, 20));
  EXPECT_TRUE(main.EventInven.IsEnable(1) && main.CollectionRewardList.IsEnable(1));
  EXPECT_THAT(RoomItemInventory::OnInventoryItem(), IsEmpty());
  EXPECT_EQ(main.User.SNSCount, 0);

  server.Answer(UserMailBoxAcquireResponse{
      .RewardItemList = {{CONSUMABLE_ITEM, 999, 2}, {CONSUMABLE_ITEM, 0, 2}, {STAR, 0, 1}}});
  // The rewards come from the answer and not from the mail that is passed in, so the 50 hearts are
  // not added. The item with id 0 is skipped, and the star makes 21.
  Ajax_Mail::ReceiveMail({.RewardItemList = {{HEART, 0, 50}}}, Done());
  EXPECT_EQ(BalancesAfter(), std::pair(100, 21));
  EXPECT_THAT(main.ItemInven, ElementsAre(Pair(999, 2)));
}

TEST_F(AnswersTest, ABareLoginAnswerIsAnEmptyBagAndTheSmallestDates) {
  // The bag is filled first, so that an empty one afterwards can only be the work of the login.
  main.TripPackage = {.Film1 = true, .Heart = 5};
  Ajax_UserData::LoginAccount(Done(), {});
  EXPECT_TRUE(Outcome());
  EXPECT_EQ(main.TripPackage, UserTourBag());
  EXPECT_EQ(main.User.MailmanHideTime, DateTime());
}

TEST_F(AnswersTest, TheLastPassCountsAndAnAnswerWithoutOneKeepsIt) {
  const auto pass_after = [&](std::vector<UserFlatRate> passes) {
    server.Answer(UserDailyInitResponse{.UserFlatRateList = passes});
    Ajax_Time::GetUserDailyData(Done());
    Outcome();
    return std::pair(main.isFixedPrice, main.FixedPriceIAPID);
  };
  // The three steps build on each other. The last pass of the list is kept, an empty list leaves
  // it alone, and a pass with an empty id ends it.
  EXPECT_THAT(pass_after({{"old"}, {"new"}}), Pair(true, "new"));
  EXPECT_THAT(pass_after({}), Pair(true, "new"));
  EXPECT_THAT(pass_after({{""}}), Pair(false, ""));
}

TEST_F(AnswersTest, EachProviderSendsItsOwnProof) {
  using enum Enums::BenderData;
  Ajax_Account::SignIn data{{Facebook_ID, "f-id"},
                            {Facebook_Token, "f-token"},
                            {GameCenterData_ID, "c-id"},
                            {GameCenterData_PublicKeyURL, "url"},
                            {GameCenterData_Signature, "signature"},
                            {GameCenterData_Salt, "salt"},
                            {GameCenterData_Timestamp, "18446744073709551615"},
                            {GPGSData_ID, "g-id"},
                            {GPGSData_Token, "g-token"},
                            {LoginTicket, "code"}};
  // Joins the id and the token that were sent with a bar, so an empty half stays visible:
  // "|f-token" means a token without an id.
  const auto sent_for = [&](Provider provider) {
    Ajax_Account::RegistBender(provider, data, Done());
    Outcome();
    const auto sent = server.Last<AccountLinkBenderRegistRequest>();
    return sent.BenderId + "|" + sent.BenderToken;
  };
  EXPECT_EQ(sent_for(Provider::BRIMLOFT_LOGIN_TICKET), "|");
  EXPECT_EQ(sent_for(Provider::FACEBOOK), "|f-token");
  EXPECT_EQ(sent_for(Provider::GOOGLE_PLAY), "g-id|g-token");
  // Game Center sends its proof in AppleAccountLink instead of the token. The timestamp is the
  // largest unsigned 64-bit number, which a signed type could not hold.
  EXPECT_EQ(sent_for(Provider::APPLE_GAME_CENTER), "c-id|");
  EXPECT_EQ(server.Last<AccountLinkBenderRegistRequest>().AppleAccountLink,
            (AppleAccountLink{"url", "signature", "salt", UINT64_MAX}));

  // A negative timestamp fails before anything is sent, so the count stays at the four posts made
  // above.
  data[GameCenterData_Timestamp] = "-1";
  EXPECT_THROW(sent_for(Provider::APPLE_GAME_CENTER), FormatError);
  EXPECT_EQ(server.Posts().size(), 4u);
}

TEST_F(AnswersTest, ATripOfOnePictureFillsTheOtherSlots) {
  Ajax_Trip::StartTrip(Done());
  // The trip's price of 10 is taken from the 100 hearts.
  EXPECT_EQ(BalancesAfter(), std::pair(90, 20));
  const auto sent = server.Last<UserTourStartRequest>();
  EXPECT_EQ(sent.AcquirePictureIdList, "1001011");
  EXPECT_EQ(sent.AcquirePictureTimeList, "2025-03-01 19:03:00");
  // The request has four picture slots, and those without a picture are filled with "0,0". The
  // entry "1,0" also appears in UseItemList as one piece of item 1.
  EXPECT_EQ(sent.UseItemPictureInfo, (UseItemPictureInfo{"1,0", "0,0", "0,0", "0,0"}));
  EXPECT_THAT(sent.UseItemList, ElementsAre(UserItem{1, 1}));
}

TEST_F(AnswersTest, TheDeviceIsReportedWithItsLanguage) {
  // The country decides the number for Chinese: 6 without one, 40 for CN and 41 for TW. Welsh gets
  // 42, the same as a device that names no language.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"af", "", 0}, {"fr", "CA", 14}, {"ko", "KR", 23}, {"nb", "NO", 26}, {"vi", "VN", 39},
      {"zh", "", 6}, {"zh", "CN", 40}, {"zh", "TW", 41}, {"cy", "GB", 42}, {"", "", 42}};
  for (const auto& [code, country, number] : cases) {
    Desktop::Get().language = DeviceLanguageOf(code, country);
    Ajax_UserData::SetMisc(Done());
    Outcome();
    EXPECT_EQ(server.Last<UserDeviceMiscRegeditRequest>().LanguageNumber, number);
  }
}

TEST_F(AnswersTest, AReleaseBuildLogsOnlySomeAnswers) {
  Ajax_UserData::GetPuzzlePieceList({});
  Ajax_UserData::GetEventInven(Done());
  // The first two calls are finished before the mode changes, so that their answers are not logged
  // under the release rules.
  Outcome();
  main.isMode = Enums::GameMode::R;
  Ajax_UserData::GetItemInven({});
  Ajax_UserData::GetRoomMap(Done());
  Outcome();
  std::vector<std::string> lines = LoggedLines();
  // The log holds other lines too; only those beginning with "tove" are compared. Two of them are
  // expected from the four calls.
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("tove"); });
  EXPECT_THAT(lines, ElementsAre("tove UserEventList.aspx / result(0)",
                                 "tove UserInteriorRoom.aspx / result(0)"));
}

}  // namespace
}  // namespace plumtail
