/*
 * Sends requests of a game client to the server under test and compares what comes back, through
 * Load, with balances worked out by hand. Send is used for steps whose reply the test builds on,
 * and Try where the Result itself is checked. The clock starts at 2025-03-01 19:00:00 and moves
 * when a test calls Skip, so times can be compared to the second. Amounts build on those of a new
 * account, 100 hearts and 20 stars, so the order of the requests within a test matters: a later
 * one often relies on the stock, trip or post that an earlier one left.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "base/receipt.h"
#include "support/server_test.h"

namespace plumtail {
namespace {

using enum RewardTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Provider = AcccountLinkBenderType;
using ServerPages = ServerTest;

// In seconds, the unit that Skip takes: 27 * kDay - 1 stops one second short of 27 days.
constexpr double kDay = 24 * 3600;

// The id list and the time list run in parallel, and both must have as many entries as the total
// count. The times are fixed text, 5 and 10 minutes after 19:00, so they fit the start only while
// the clock has not been moved.
UserTourStartRequest TripOfTwo(DateTime start) {
  return {.TourId = 2,
          .AcquirePictureTotalCount = 2,
          .AcquirePictureIdList = "1001011,1002011",
          .AcquirePictureTimeList = "2025-03-01 19:05:00,2025-03-01 19:10:00",
          .TourStartTime = start,
          .TourEndTime = start.AddMinutes(10)};
}

// The number is the picture's place in the trip, counted from 1. Its parity picks the cat picture:
// 1 gives 102101 and 2 gives 102100, so a trip's two pictures add two different entries under the
// one picture id.
UserTourPictureAcquireRequestV3 Picture(int32_t number) {
  return {.TourId = 2,
          .AcquirePictureNumber = number,
          .CatGoodWillList = {{2, 1}},
          .AcquirePictureId = 1001011,
          .AcquireCatPictrueList = {102100 + number % 2}};
}

// The receipt is made for this order and product, so changing IapId afterwards breaks the match,
// while changing the reward list leaves the receipt as it was.
ShopRealMoney Purchase(const std::string& order, const std::string& product) {
  return {.IapId = product,
          .AcquireRewardList = {{STAR, 0, 30}},
          .OrderId = order,
          .ReceiptToken = MakeReceipt(order, product),
          .Price = 99};
}

// Other tests take these starting amounts for granted, so a change to them shifts the sums further
// down.
TEST_F(ServerPages, ANewAccountHasAllThatLoginReliesOn) {
  LoginLoads state = Load();
  EXPECT_EQ(state.login.NickName, "Plum");
  EXPECT_EQ(state.login.Heart, 100);
  EXPECT_EQ(state.login.Star, 20);
  EXPECT_EQ(state.login.PostMaxCount, 24);
  EXPECT_TRUE(state.login.UserTourBag);
  EXPECT_EQ(state.login.PuzzleCoolTime, DateTime(2025, 3, 1, 19));
  // Items are stored by id minus one, so at least 102 entries are needed for item 102 to have its
  // place at index 101.
  EXPECT_GE(state.items.UserInventoryList.size(), 102u);
  EXPECT_FALSE(state.rewards.GetUserCollectionList().IsEnable(1009));
  EXPECT_FALSE(state.events.GetUserEventList().IsEnable(18));
  EXPECT_FALSE(state.pieces.GetUserEventList().IsEnable(29));
  EXPECT_FALSE(state.puzzles.GetUserEventList().IsEnable(1));
  EXPECT_THAT(state.trips.UserTourList, IsEmpty());
}

TEST_F(ServerPages, ATripEndsWithItsLastPicture) {
  Give({{CONSUMABLE_ITEM, 9, 2}});
  Send<UserTourBagFilmUpdateRequest>({.FilmType = FilmTypes::FILM_1});
  Send<UserTourBagFilmUpdateRequest>({.FilmType = FilmTypes::FILM_2, .UseHeart = 10});
  // Setting the expenses replaces the earlier amount and settles the difference in hearts. After
  // the film 90 are left; packing 50 leaves 40, and lowering it to 30 gives 20 back, which makes
  // 60.
  Send<UserTourBagExpensesUpdateRequest>({.TourBagHeart = 50});
  const auto packed = Send<UserTourBagExpensesUpdateRequest>({.TourBagHeart = 30});
  EXPECT_EQ(packed.Heart, 60);
  EXPECT_EQ(packed.UserTourBag, (UserTourBag{true, true, false, 30}));

  // The trip takes another 20 hearts, which leaves 40, and one of the two items 9. The bag sent
  // along has its first film used up and keeps 30 for expenses.
  UserTourStartRequest start = TripOfTwo(Now());
  start.UseHeart = 20;
  start.UseItemList = {{9, 1}};
  start.UserTourBag = {false, true, false, 30};
  Send(start);
  UserTourPictureAcquireRequestV3 first = Picture(1);
  first.UseTourExpenses = 10;
  first.AcquireItem = {3, 1};
  first.AcquireItem_CauseRarePicture = {1101, 2};
  // Number 3 lies beyond the trip's two pictures and is refused as bad input while the trip runs.
  // The same request after the last picture gives NotFound, because no trip is open any more.
  EXPECT_EQ(Try(Picture(3)), Result::InvalidInput);
  Send(first);
  // A resent picture must not pay twice: the bag would fall to 10 and the furniture rise to 4,
  // where 20 and 2 are expected below.
  EXPECT_EQ(Try(first), Result::AlreadyTaken);
  EXPECT_FALSE(Load().trips.UserTourList.back().IsEnd);
  Send(Picture(2));
  EXPECT_EQ(Try(Picture(3)), Result::NotFound);

  const LoginLoads state = Load();
  EXPECT_TRUE(state.trips.UserTourList.back().IsEnd);
  EXPECT_EQ(state.login.Heart, 40);
  EXPECT_EQ(state.login.UserTourBag, (UserTourBag{false, true, false, 20}));
  EXPECT_EQ(state.login.PictureAcquireTotalCount, 2);
  // The first film was taken without hearts and counts as one for an ad; the second, paid with 10
  // hearts, does not.
  EXPECT_EQ(state.login.FilmAdTotalCount, 1);
  EXPECT_EQ(state.items.UserInventoryList[8], 1);
  EXPECT_EQ(state.items.UserInventoryList[2], 1);
  EXPECT_THAT(state.stock.UserFurnitureInventoryList, ElementsAre(Pair(1101, 2)));
  // Each picture brings 1 goodwill for cat 2, and the two are added up in a single entry.
  EXPECT_THAT(state.cats.CatGoodWillList, ElementsAre(CatGoodWill{2, 2}));
  EXPECT_THAT(state.pictures.PictureCollectionList,
              ElementsAre(ShareFormat::PictureCollection{1001011, {102101, 102100}}));
}

TEST_F(ServerPages, ATripIsExtendedAndCutShortOnceEach) {
  const UserPictureExtensionRequest extension{.TourIdx = Send(TripOfTwo(Now())).TourIdx,
                                              .ClientTourId = 2,
                                              .UseStar = 5,
                                              .ExtensionPictureId = 9101013};
  // Moves the clock to 19:01:00, before either picture is due, so that the extension and the early
  // end bear a time that differs from the start.
  Skip(60);
  EXPECT_EQ(Send(extension).Star, 15);
  EXPECT_EQ(Try(extension), Result::AlreadyTaken);
  // Stars and an ad are two ways to the same early end, so once stars have paid for it the ad is
  // refused. The stars go from 15 to 13.
  Send<UserTourEndStarUseRequest>({.TourId = 2, .UseStar = 2});
  EXPECT_EQ(Try<UserTourEndAdRequest>({.TourId = 2}), Result::AlreadyTaken);
  // Picture 1 is left out on purpose. The count of pictures follows the number sent, so it becomes
  // 2, and the trip stays open because the extension raised its length to three.
  Send(Picture(2));

  const UserTour trip = Load().trips.UserTourList.back();
  EXPECT_EQ(trip.AcquiredPictureNowCount, 2) << "a skipped picture must not come again";
  EXPECT_EQ(trip.AcquirePictureIdList, "1001011,1002011,9101013");
  EXPECT_THAT(trip.AcquirePictureTimeList, testing::EndsWith(":00,2025-03-01 19:01:00"));
  EXPECT_EQ(trip.PictureExtenstionUseStar, 5);
  EXPECT_EQ(trip.TourEndTime, Now());
  EXPECT_TRUE(trip.IsStarUse);
  EXPECT_FALSE(trip.IsEnd);
  EXPECT_EQ(Load().login.Star, 13);
}

TEST_F(ServerPages, PostsComeBackWholeAndOldestFirst) {
  Send<UserHousePictureAcquireRequest>({.AcquirePictureId = 1000001});
  UserPostRegistRequestV2 post{
      .PostId = "20190101000000100",
      .PictureId = "1000001",
      .PictureAcquireTime = Now(),
      .LastHeartAcquireTime = Now(),
      .PostLayerList = {{"cat_plum_sit:1:101101", 300, 300, -12.5, 4, true}},
      .ReplyList = {100101112, 100101113},
      .PostClientIdx = 1};
  // The index given out here is kept to check that the stored post still bears it at the end.
  const int64_t index = Send(post).PostIdx;
  // The same PostId is refused even when stars are offered, and they are not taken: the final 18
  // stars account for the one later payment of 2.
  post.UseStar = 2;
  EXPECT_EQ(Try(post), Result::PostAlreadyHeld);
  post.PostClientIdx = -7;
  post.UseStar = 0;
  // The ids count down from 25 seconds ahead to 1, so the post registered last has the smallest of
  // these ids. That tells the order of registration, which the list must follow, from an order by
  // id.
  for (int beyond_capacity = 25; beyond_capacity > 0; --beyond_capacity) {
    post.PostId = Now().AddSeconds(beyond_capacity).ToString("yyyyMMddHHmmssfff");
    Send(post);
  }
  // One post and the 25 of the loop make 26, so 25 remain. Registering the deleted id again then
  // succeeds, costs 2 stars and puts the post at the end of the list.
  EXPECT_EQ(Send<UserPostDeleteRequest>({.PostId = post.PostId}).PostCount, 25);
  post.UseStar = 2;
  Send(post);
  Send<UserPostHeartAcquireRequest>({.HeartAcquireCount = 1,
                                     .LastHeartAcquireTime = Now().AddSeconds(1),
                                     .PostId = "20190101000000100"});

  const LoginLoads state = Load();
  ASSERT_THAT(state.feed.UserPostList, SizeIs(26));
  EXPECT_EQ(state.feed.UserPostList.front(),
            (UserPost{"20190101000000100", "1000001", Now(), Now().AddSeconds(1),
                      post.PostLayerList, post.ReplyList, 1, index, 1}));
  EXPECT_EQ(state.feed.UserPostList.back().PostId, post.PostId);
  EXPECT_EQ(state.feed.UserPostList.back().PostClientIdx, -7);
  EXPECT_EQ(state.login.Heart, 101);
  EXPECT_EQ(state.login.Star, 18);
  EXPECT_EQ(state.login.PictureAcquireTotalCount, 1);
  EXPECT_THAT(state.home_pictures.PictureHouseCollectionList, SizeIs(1));
}

TEST_F(ServerPages, TheRoomAndItsStockAddUp) {
  // Two currencies in one purchase: 60 hearts leave 40, and 4 stars leave 16.
  const auto bought = Send<BuyShopInteriorItemRequest>(
      {.InteriorItemList = {{FURNITURE, 5, 3, ShopInteriorTypes::HEART, 60},
                            {WALLPAPER, 5, 1, ShopInteriorTypes::STAR, 4}}});
  EXPECT_EQ(std::pair(bought.Heart, bought.Star), std::pair(40, 16));
  Give({{WALLPAPER, 6, 1}, {AREA, 7, 1}});
  using Install = UserInteriorInstallFurnitureRoomRequest;
  using Paper = UserInteriorInstallPaperRoomRequest;
  using Move = UserInteriorFurnitureRoomMoveRequest;
  Send<Install>({.RoomIndex = 0, .ItemId = 5});
  // Place 48 is the last one and 49 is out of range. Two of the three pieces now stand in the room
  // and one is in stock, so the refusal of a second piece at 48 comes from the place being
  // occupied.
  Send<Install>({.RoomIndex = 48, .ItemId = 5});
  EXPECT_EQ(Try<Install>({.RoomIndex = 48, .ItemId = 5}), Result::AlreadyTaken);
  EXPECT_EQ(Try<Install>({.RoomIndex = 49, .ItemId = 5}), Result::InvalidInput);
  // BeforeRoomIndex is left at its default and stands for place 0, where the first piece is. The
  // move is refused because 48 is occupied, and succeeds to 10.
  EXPECT_EQ(Try<Move>({.ItemId = 5, .AfterRoomIndex = 48}), Result::AlreadyTaken);
  Send<Move>({.ItemId = 5, .AfterRoomIndex = 10});
  // Moving a piece onto its own place must not count as occupied, since this is how it is turned
  // round.
  Send<Move>({.BeforeRoomIndex = 10, .ItemId = 5, .IsReverse = true, .AfterRoomIndex = 10});
  // Without an ItemId the place is cleared and the piece goes back to stock, which then holds two.
  // Selling one below leaves the one expected at the end.
  Send<Install>({.RoomIndex = 48});
  Send<Paper>({.InstallPaperType = 2, .AfterId = 5});
  // Replacing paper 5 with 6 returns 5 to stock, while 6 leaves it. Nothing replaces area 7, so
  // the stock of areas is empty rather than listing it with a count of zero.
  Send<Paper>({.InstallPaperType = 2, .BeforeId = 5, .AfterId = 6});
  Send<Paper>({.InstallPaperType = 3, .AfterId = 7});
  Send<UserInteriorItemSellSingleRequest>({.SellType = FURNITURE,
                                           .ItemId = 5,
                                           .ItemCount = 1,
                                           .AcquireType = HEART,
                                           .AcquireCount = 5});

  const LoginLoads state = Load();
  EXPECT_THAT(state.room.UserRoomInteriorItemList, ElementsAre(RoomInteriorItem{10, 5, true}));
  EXPECT_EQ(std::tuple(state.room.WallPaper1, state.room.WallPaper2, state.room.Area),
            std::tuple(0, 6, 7));
  EXPECT_THAT(state.stock.UserFurnitureInventoryList, ElementsAre(Pair(5, 1)));
  EXPECT_THAT(state.stock.UserWallPaperInventoryList, ElementsAre(Pair(5, 1)));
  EXPECT_THAT(state.stock.UserAreaInventoryList, IsEmpty());
  EXPECT_EQ(state.login.Heart, 45);
}

TEST_F(ServerPages, ItemsAreBoughtSoldAndTraded) {
  // Hearts run 100, 50, 42, 44 and 40 through the purchase, the lesser shop, the sale and the
  // trade. Item 102 goes from 3 to 2 by the sale and to 1 by the trade.
  Send<BuyShopStarRequest>({.RewardItemList = {{CONSUMABLE_ITEM, 102, 3}}, .UseStar = 5});
  Send<BuyShopHeartRequest>({.RewardItemList = {{POST_ADD, 0, 24}}, .UseHeart = 50});
  Send<LesserShopRequest>(
      {.UserItem = {1, 1}, .LesserShopBuyType = LesserShopBuyTypes::RANDOM_HEART, .UseCount = 8});
  Send<UserItemSellRequest>({.UserItem = UserItem{102, 1}, .AcquireHeart = 2});
  Send<UserTradeItemToInteriorItemRequest>({.UseItemList = {{102, 1}},
                                            .AcquireInteriorItem = {FURNITURE, 1101, 2},
                                            .TradeType = TradeTypes::HEART,
                                            .UseMoney = 4});
  // Both pieces of furniture 1101 are used up, so the stock must no longer list that id.
  Send<UserTradeInteriorItemToInteriorItemRequest>(
      {.UseInteriorItemList = {{FURNITURE, 1101, 2}}, .AcquireInteriorItem = {FURNITURE, 1001, 1}});
  // The amounts travel as text: first what the client holds, 15 stars after the purchase, then the
  // change.
  EXPECT_EQ(Send<UserDataUpdateRequest>({.UserData = {UserDataTypes::STAR, "15", "-1"}}).Star, 14);

  const LoginLoads state = Load();
  EXPECT_EQ(state.login.Heart, 40);
  EXPECT_EQ(state.login.PostMaxCount, 48);
  EXPECT_EQ(state.login.LesserRandomHeartTotalCount, 1);
  EXPECT_EQ(state.items.UserInventoryList[0], 1);
  EXPECT_EQ(state.items.UserInventoryList[101], 1);
  EXPECT_THAT(state.stock.UserFurnitureInventoryList, ElementsAre(Pair(1001, 1)));
}

TEST_F(ServerPages, ARefusalChangesNothing) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // One heart is put ahead of the item under test, so a refusal that kept the rewards before the
  // bad one would show as 101 hearts at the end.
  const auto buy = [&](int32_t price, RewardItem item) {
    return Try<BuyShopStarRequest>({.RewardItemList = {{HEART, 0, 1}, item}, .UseStar = price});
  };
  const auto change_stars = [&](const char* by) {
    return Try<UserDataUpdateRequest>({.UserData = {UserDataTypes::STAR, "20", by}});
  };
  EXPECT_EQ(buy(21, {}), Result::NotEnough);
  EXPECT_EQ(buy(-1, {}), Result::InvalidInput);
  EXPECT_EQ(buy(1, {HEART, 0, -1}), Result::InvalidInput);
  // With the heart before it, 100 + 1 + 2147483647 does not fit into 32 bits, so the sum must be
  // checked before it is stored.
  EXPECT_EQ(buy(1, {HEART, 0, kMost}), Result::TooMany);
  EXPECT_EQ(buy(1, {CONSUMABLE_ITEM, kMost, 1}), Result::InvalidInput);
  EXPECT_EQ(buy(1, {static_cast<RewardTypes>(99), 1, 1}), Result::InvalidInput);
  EXPECT_EQ(change_stars("-21"), Result::NotEnough);
  // The lowest 32-bit number has no positive counterpart in 32 bits, so a check that negates the
  // change before comparing it would go wrong here.
  EXPECT_EQ(change_stars("-2147483648"), Result::NotEnough);
  EXPECT_EQ(change_stars("2147483647"), Result::TooMany);
  EXPECT_EQ(change_stars("many"), Result::InvalidInput);
  EXPECT_EQ(Try<UserTourBagExpensesUpdateRequest>({.TourBagHeart = 101}), Result::NotEnough);
  EXPECT_EQ(Try<UserPostRegistRequestV2>({.PostId = "soon", .PictureId = "1"}),
            Result::InvalidInput);
  // The client could never log in again with a picture that its tables lack.
  for (const char* picture : {"25", "", "1001_01_1"}) {
    EXPECT_EQ(Try<UserPostRegistRequestV2>({.PostId = "20190101000000100", .PictureId = picture}),
              Result::NotFound);
  }
  EXPECT_EQ(Try<UserHousePictureAcquireRequest>({.AcquirePictureId = 25}), Result::NotFound);
  EXPECT_EQ(Try<UserEventOpenRequest>({.OpenEventId = 1, .RewardItemList = {{STAR, 0, -1}}}),
            Result::InvalidInput);
  UserTourStartRequest trip = TripOfTwo(Now());
  // The hearts would suffice but item 9 is lacking, so the 10 hearts must still be there
  // afterwards.
  trip.UseHeart = 10;
  trip.UseItemList = {{9, 1}};
  EXPECT_EQ(Try(trip), Result::NotEnough);
  trip = TripOfTwo(Now());
  // One time for two pictures: the lists no longer match the count.
  trip.AcquirePictureTimeList = "2025-03-01 19:05:00";
  EXPECT_EQ(Try(trip), Result::InvalidInput);

  // The order is written before the overflow is found.
  ShopRealMoney purchase = Purchase("order", "stars");
  // 20 stars plus the largest 32-bit number overflow, while the receipt remains valid.
  purchase.AcquireRewardList = {{STAR, 0, kMost}};
  EXPECT_EQ(Try<BuyShopRealMoneyRequest>({.ShopRealMoney = purchase}), Result::TooMany);

  LoginLoads state = Load();
  EXPECT_EQ(std::pair(state.login.Heart, state.login.Star), std::pair(100, 20));
  EXPECT_FALSE(state.events.GetUserEventList().IsEnable(1));
  EXPECT_THAT(state.trips.UserTourList, IsEmpty());
  EXPECT_THAT(state.feed.UserPostList, IsEmpty());
  EXPECT_THAT(state.home_pictures.PictureHouseCollectionList, IsEmpty());
  EXPECT_EQ(state.login.PictureAcquireTotalCount, 0);
  // The same order goes through now and pays 20 + 30 = 50, which shows that the refused purchase
  // did not leave its order behind as used.
  EXPECT_EQ(Send<BuyShopRealMoneyRequest>({.ShopRealMoney = Purchase("order", "stars")}).Star, 50);
}

TEST_F(ServerPages, EventsAndRewardsPayOnceButPiecesMayRepeat) {
  const UserEventOpenRequest event{.OpenEventId = 18, .RewardItemList = {{HEART, 0, 20}}};
  const UserCollectionOpenRequest reward{.OpenCollectionId = 1009,
                                         .RewardItem = RewardItem{STAR, 0, 10}};
  const UserPuzzlePieceOpenRequest piece{.OpenPuzzlePieceId = 7,
                                         .PuzzlePieceOpenType = PuzzlePieceOpenTypes::USE_HEART,
                                         .UseMoney = 40,
                                         .AcquireItemId = 1,
                                         .AcquireItemCount = 1};
  Send(event);
  Send(reward);
  EXPECT_EQ(Try(event), Result::AlreadyTaken);
  EXPECT_EQ(Try(reward), Result::AlreadyTaken);
  // An id far outside the range of events is bad input, not an event that has yet to be opened.
  EXPECT_EQ(Try<UserEventOpenRequest>({.OpenEventId = 100'000}), Result::InvalidInput);
  // The same piece is paid for twice: 100 + 20 - 40 - 40 leaves 40 hearts, the cat adds 8, and
  // item 1 is granted both times.
  Send(piece);
  Send(piece);
  Send<UserPuzzlePieceOpenRequest>({.OpenPuzzlePieceId = 7,
                                    .PuzzlePieceOpenType = PuzzlePieceOpenTypes::FREE_COOL_TIME,
                                    .CoolTimemMinutes = 25});
  Send<UserCatHideAndSeekAcquireRequest>(
      {.UserHideAndSeek = UserHideAndSeek{HideAndSeekTypes::FRIEND_CAT, Now().AddMinutes(2), 8}});

  LoginLoads state = Load();
  EXPECT_TRUE(state.events.GetUserEventList().IsEnable(18));
  EXPECT_TRUE(state.rewards.GetUserCollectionList().IsEnable(1009));
  EXPECT_FALSE(state.rewards.GetUserCollectionList().IsEnable(1008));
  EXPECT_TRUE(state.pieces.GetUserEventList().IsEnable(7));
  EXPECT_EQ(std::pair(state.login.Heart, state.login.Star), std::pair(48, 30));
  EXPECT_EQ(state.items.UserInventoryList[0], 2);
  EXPECT_EQ(state.login.PuzzleCoolTime, Now().AddMinutes(25));
  EXPECT_EQ(state.finds.FriendCatTime, Now().AddMinutes(2));
  EXPECT_EQ(std::pair(state.finds.MyCatAcquireCount, state.finds.FriendCatAcquireCount),
            std::pair(0, 1));
}

TEST_F(ServerPages, ACatIsFoundOnceAWhileItRests) {
  const auto find = [&](HideAndSeekTypes type) {
    return Try<UserCatHideAndSeekAcquireRequest>(
        {.UserHideAndSeek = UserHideAndSeek{type, Now().AddMinutes(3), 8}});
  };
  // The cat rests for 180 seconds. After 100 a second find is refused; after 100 + 80 the rest is
  // just over and a find succeeds. The friend's cat has a rest of its own, so it can be found in
  // between. Three finds at 8 hearts make 124.
  EXPECT_EQ(find(HideAndSeekTypes::MY_CAT), Result{});
  Skip(100);  // The resend of a find whose answer was lost.
  EXPECT_EQ(find(HideAndSeekTypes::MY_CAT), Result::AlreadyTaken);
  EXPECT_EQ(find(HideAndSeekTypes::FRIEND_CAT), Result{});
  Skip(80);
  EXPECT_EQ(find(HideAndSeekTypes::MY_CAT), Result{});

  const LoginLoads state = Load();
  EXPECT_EQ(state.login.Heart, 124);
  EXPECT_EQ(std::pair(state.finds.MyCatAcquireCount, state.finds.FriendCatAcquireCount),
            std::pair(2, 1));
  EXPECT_EQ(state.finds.MyCatTime, Now().AddMinutes(3));
}

TEST_F(ServerPages, AVideoIsPaidByMailThatGrantsWhatWasStored) {
  const int32_t seen = Send<UserMailBoxCheckRequest>().LastIndex;
  Send<UserVireoRewardRequest>();
  EXPECT_GT(Send<UserMailBoxCheckRequest>().LastIndex, seen);
  MailBox mail = Send<UserMailBoxRequest>().MailBoxList.back();
  EXPECT_EQ(mail.Message, "mail_video_reward");
  // The count is read before the list is overwritten with 9999 stars. The server must pay by its
  // stored mail, so the hearts arrive and the stars stay at 20.
  const int32_t hearts = mail.RewardItemList.at(0).ItemCount;
  mail.RewardItemList = {{STAR, 0, 9999}};
  Send<UserMailBoxAcquireRequest>({.MailBox = mail});
  EXPECT_EQ(Try<UserMailBoxAcquireRequest>({.MailBox = mail}), Result::NotFound);
  EXPECT_EQ(Load().login.Heart, 100 + hearts);
  EXPECT_EQ(Load().login.Star, 20);

  // Another mail must still be in the box here, since back() needs a list that is not empty.
  // ExpireTime is used as the time left, and at its very end the mail is already gone.
  mail = Send<UserMailBoxRequest>().MailBoxList.back();
  Skip(mail.ExpireTime.TotalSeconds());
  EXPECT_EQ(Try<UserMailBoxAcquireRequest>({.MailBox = mail}), Result::NotFound);
}

TEST_F(ServerPages, DailyCountersResetAtTheServersMidnight) {
  Send<UserVireoRewardRequest>();
  Send<LesserShopRequest>({.UserItem = {1, 1}, .LesserShopBuyType = LesserShopBuyTypes::AD});
  Send(TripOfTwo(Now()));
  EXPECT_EQ(Send<UserTourEndAdRequest>({.TourId = 2}).AdCount, 1);
  // 23:59:59, the last second of the day, when the counts of the day still stand. One more second
  // brings midnight, which clears them and keeps the totals.
  Skip(5 * 3600 - 1);
  EXPECT_EQ(Load().daily.UserDailyInit,
            (UserDailyInit{.LesserAd = 1, .AdTourEndCount = 1, .TabjoyAdCount = 1}));
  Skip(1);
  const LoginLoads state = Load();
  EXPECT_EQ(Send<ServerTimeRequest>().ServerTime, DateTime(2025, 3, 2));
  EXPECT_EQ(state.daily.UserDailyInit, UserDailyInit());
  EXPECT_EQ(std::tuple(state.login.TabjoyHeartAdTotalCount, state.login.LesserADTotalCount,
                       state.login.TourAdTotalCount),
            std::tuple(1, 1, 1));
}

TEST_F(ServerPages, APageThatOnlyReadsWritesNothingFromTheAccountsCreationOnAndAtMidnight) {
  // Another connection finds a new version of the file after each commit that wrote.
  SQLite::Database outside((folder / "server.db").string(), SQLite::OPEN_READONLY);
  const auto version = [&] { return outside.execAndGet("PRAGMA data_version").getInt64(); };
  // Answered beside the others' turns, and in a turn.
  const std::vector<std::function<void(ServerClient&)>> reads = {
      [](ServerClient& account) { account.Send<UserHaveMoneyRequest>(); },
      [](ServerClient& account) { account.Send<UserDailyInitRequest>(); },
      [](ServerClient& account) { account.Send<UserMailBoxRequest>(); },
      [](ServerClient& account) { account.Send<UserPostListRequest>(); },
      [](ServerClient& account) { account.Send<UserTourListRequest>(); },
  };
  std::vector<ServerClient> accounts;
  for (size_t read = 0; read < reads.size(); ++read) {
    // A new account for each read, so that it is the first request after the creation. The version
    // is taken after the creation, whose own write must not count, and the read is sent twice to
    // cover the repeat as well.
    accounts.push_back(Stranger());
    accounts.back().CreateAccount("Ash");
    const int64_t before = version();
    reads[read](accounts.back());
    reads[read](accounts.back());
    EXPECT_EQ(version(), before) << "read " << read << " after the creation";
  }

  // What the day's first request finds reset follows from the time alone. The read after a
  // request that wrote forgets its stored answer.
  Send<UserVireoRewardRequest>();
  Send<UserHaveMoneyRequest>();
  Skip(5 * 3600);
  for (size_t read = 0; read < reads.size(); ++read) {
    const int64_t before = version();
    // For this account the read is the first request of the new day. The fixture's client, which
    // has a count from yesterday to be reset, sends it too.
    reads[read](accounts[read]);
    reads[read](client);
    EXPECT_EQ(version(), before) << "read " << read << " after midnight";
  }
  // Yesterday's count of 1 reads as 0 although nothing has been written since midnight. The next
  // reward must then start from 0 and give 1, not 2.
  EXPECT_EQ(Send<UserTabjoyRewardCountRequest>().TabjoyAdCount, 0);
  Send<UserVireoRewardRequest>();
  EXPECT_EQ(Send<UserTabjoyRewardCountRequest>().TabjoyAdCount, 1);
  EXPECT_EQ(Send<UserDailyInitRequest>().UserDailyInit, UserDailyInit{.TabjoyAdCount = 1});
}

TEST_F(ServerPages, AReceiptPaysOnceAndThePassLasts27Days) {
  const ShopRealMoney pass = Purchase("order", "pass");
  ShopRealMoney forged = pass;
  // The receipt was made for the pass, so it does not cover another product. The refusal must not
  // use up the order either, as the next request sends it unaltered.
  forged.IapId = "stars";
  EXPECT_EQ(Try<BuyShopRealMoneyRequest>({.ShopRealMoney = forged}), Result::ReceiptInvalid);
  Send<BuyShopRealMoneyRequestV2>({.ShopRealMoney = pass});
  const DateTime last_day = Now().AddDays(27);
  // One second before the end the pass is still listed, and the next second removes it. The 50
  // stars are 20 + 30, paid once.
  Skip(27 * kDay - 1);
  const LoginLoads state = Load();
  EXPECT_THAT(state.daily.UserFlatRateList, ElementsAre(UserFlatRate{"pass", last_day}));
  EXPECT_EQ(std::pair(state.login.Star, state.login.UseRealMoney), std::pair(50, 99));
  Skip(1);
  EXPECT_THAT(Load().daily.UserFlatRateList, IsEmpty());

  // A receipt is used up for all accounts, so a new one cannot be paid with it again.
  client.CreateAccount("Ash");
  EXPECT_EQ(Try<BuyShopRealMoneyRequestV2>({.ShopRealMoney = pass}), Result::ReceiptRepeated);
}

TEST_F(ServerPages, ALoginCodeWorksUntilItExpiresOrIsReplaced) {
  // Issuing again replaces the earlier code, so the list's first entry is the newest.
  const auto issue = [&] {
    Send<AccountLinkBenderRegistRequest>({.BenderType = Provider::BRIMLOFT_LOGIN_TICKET});
    return Send<UserAccountLinkListRequest>().UserAccountLink.at(0);
  };
  // A new client tries the code, so what it gets rests on the code alone. The UUID comes back
  // empty when the code is refused.
  const auto restore = [&](const AccountLink& code) -> std::string {
    const LoginAccountWithLinkBenderRequest request{.BenderType = code.LinkBenderType,
                                                    .BenderId = code.LinkBenderId};
    return Stranger().Try(request).UUID;
  };
  const AccountLink old_code = issue();
  const AccountLink code = issue();
  EXPECT_EQ(restore(old_code), "");
  // The time left was read when the code was issued and the clock has not moved since, so this
  // stops one second before the code expires.
  Skip(code.ExpireLeftTime.TotalSeconds() - 1);
  EXPECT_EQ(restore(code), client.identity.UUID);
  Skip(1);
  EXPECT_EQ(restore(code), "");
  EXPECT_THAT(Send<UserAccountLinkListRequest>().UserAccountLink, IsEmpty());
}

TEST_F(ServerPages, AProvidersPlayerBelongsToOneAccount) {
  const AccountLinkBenderRegistRequest link{.BenderType = Provider::GOOGLE_PLAY, .BenderId = "p1"};
  Send(link);
  // A player who is already linked can neither open a new account nor be linked to a second one.
  EXPECT_EQ(Try<AccountCreateRequest>({.BenderType = link.BenderType, .BenderId = "p1"}),
            Result::LinkTaken);
  ServerClient other = Stranger();
  other.CreateAccount("Ash");
  EXPECT_EQ(other.Try(link).ResultNumber, 302);
  // Unlinking frees the player for the other account, and deleting that account frees the player
  // again; otherwise the last request could not link it back.
  Send<AccountLinkBenderUnRegistRequest>({.BenderType = link.BenderType});
  other.Send(link);
  other.Send<AccountDeleteRequest>();
  EXPECT_EQ(other.Try<LoginRequest>().ResultNumber, 101);
  Send(link);
}

}  // namespace
}  // namespace plumtail
