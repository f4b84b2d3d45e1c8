/*
 * Handles purchases for real money, stars, hearts or a watched video, and tells the balances. A
 * purchase first takes the payment or checks the receipt, then hands out the goods, and fills in
 * the balances last, so that they include both. Real-money purchases share BookPurchase, which
 * takes each order once. A refusal at any step undoes the steps before it, so nothing is paid for
 * goods that were refused.
 */
#include "base/receipt.h"
#include "schema/messages/shop.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

constexpr int kPassDays = 27;

template <typename Response>
void TellBalances(const Player& player, Response& response) {
  // Copies the values of this moment, so it has to be called after the last Spend or Grant.
  response.Star = player.stars;
  response.Heart = player.hearts;
}

template <typename Response>
void BookPurchase(Visit& visit, const ShopRealMoney& purchase, Response& response) {
  // A receipt that does not match is refused before the database is needed, so even a visit
  // without a turn can answer it.
  Require(IsReceiptFor(purchase.ReceiptToken, purchase.OrderId, purchase.IapId),
          Result::ReceiptInvalid);
  // Stored throws NeedsTurn for a visit without a turn. The order is taken before the rewards are
  // granted, so a repeated one grants nothing.
  Require(visit.Stored().TakeOrder(purchase.OrderId), Result::ReceiptRepeated);
  visit.Grant(purchase.AcquireRewardList);
  Add(visit.player.totals.money_spent, purchase.Price);
  response.RewardItemList = purchase.AcquireRewardList;
  response.IsItemAcquire = true;
  // This is the lifetime total, not the price of this purchase: 500 spent before and a price of
  // 300 give 800.
  response.UseRealMoney = visit.player.totals.money_spent;
  TellBalances(visit.player, response);
}

void BuyStars(Visit& visit, const BuyShopRealMoneyRequest& request,
              BuyShopRealMoneyResponse& response) {
  BookPurchase(visit, request.ShopRealMoney, response);
}

void BuyPass(Visit& visit, const BuyShopRealMoneyRequestV2& request,
             BuyShopRealMoneyResponseV2& response) {
  BookPurchase(visit, request.ShopRealMoney, response);
  // A new pass replaces the old one and does not extend it. Bought on day 1 it is set to day 28,
  // and bought again on day 11 to day 38, not 55. A refused receipt never gets this far.
  visit.player.pass = {request.ShopRealMoney.IapId, visit.now.AddDays(kPassDays)};
}

void BuyWithStars(Visit& visit, const BuyShopStarRequest& request, BuyShopStarResponse& response) {
  Spend(visit.player.stars, request.UseStar);
  visit.Grant(request.RewardItemList);
  response.RewardItemList = request.RewardItemList;
  // Read after the grant, since the rewards may hold stars too.
  response.ChangedStar = visit.player.stars;
}

void BuyWithHearts(Visit& visit, const BuyShopHeartRequest& request,
                   BuyShopHeartResponse& response) {
  Spend(visit.player.hearts, request.UseHeart);
  visit.Grant(request.RewardItemList);
  response.ChangedHeart = visit.player.hearts;
  // The rewards may include post slots, so their number is told along with the hearts.
  response.ChangedPostCount = visit.player.post_slots;
}

void BuyRoomItems(Visit& visit, const BuyShopInteriorItemRequest& request,
                  BuyShopInteriorItemResponse& response) {
  Player& player = visit.player;
  for (const InteriorItem& item : request.InteriorItemList) {
    const bool for_stars = item.ShopInteriorType == ShopInteriorTypes::STAR;
    // With this check, "not for stars" can only mean hearts in the next line.
    Require(for_stars || item.ShopInteriorType == ShopInteriorTypes::HEART);
    // The price covers the whole entry, however many it holds: a price of 30 with a count of 3
    // takes 30 and adds 3. If a later entry is refused, the earlier ones are undone as well.
    Spend(for_stars ? player.stars : player.hearts, item.Price);
    Add(RoomStock(player, item.RewardType), item.ItemId, item.ItemCount);
  }
  TellBalances(player, response);
}

void BuyFromMerchant(Visit& visit, const LesserShopRequest& request, LesserShopResponse& response) {
  Player& player = visit.player;
  // The `today` counters start again with each new day in Player::CatchUp, while those in `totals`
  // run on. A random heart box is counted only in the totals, and a video costs no currency.
  switch (request.LesserShopBuyType) {
    case LesserShopBuyTypes::STAR:
      Spend(player.stars, request.UseCount);
      Add(player.today.LesserStar);
      break;
    case LesserShopBuyTypes::HEART:
      Spend(player.hearts, request.UseCount);
      Add(player.today.LesserHeart);
      break;
    case LesserShopBuyTypes::RANDOM_HEART:
      Spend(player.hearts, request.UseCount);
      Add(player.totals.heart_boxes);
      break;
    case LesserShopBuyTypes::AD:
      Add(player.today.LesserAd);
      Add(player.totals.video_boxes);
      break;
    default:
      throw Refusal(Result::InvalidInput);
  }
  visit.GrantItem(request.UserItem);
  TellBalances(player, response);
}

void CountMoney(Visit& visit, const UserHaveMoneyRequest&, UserHaveMoneyResponse& response) {
  TellBalances(visit.player, response);
}

}  // namespace

void ServeShopPages(PageTable& pages) {
  pages.Serve(BuyStars, BuyPass, BuyWithStars, BuyWithHearts, BuyRoomItems, BuyFromMerchant,
              CountMoney);
}

}  // namespace plumtail::server
