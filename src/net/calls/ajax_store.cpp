/*
 * Reports real-money purchases, spends stars or hearts on goods, and mirrors the outcome in
 * State(). The two real-money calls build their record with PaymentOf and share ReportPayment,
 * while star purchases go through BuyWithStars. The merchant and the heart-paid slots send
 * requests of their own. Requests carry the balance as it stands before the purchase, and State()
 * changes only in the steps that handle the answer.
 */
#include "net/calls/ajax_store.h"

#include "core/time_sys.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/shop.h"

namespace plumtail {
namespace {

constexpr int kPassDays = 27;

// The purchase must hold both OrderID and Token, because at throws std::out_of_range when a key is
// missing and no request is then built. The stars travel as a reward with id 0 and the star count
// as its amount, which is the entry that ReportPayment credits.
ShopRealMoney PaymentOf(MarketTypes market, const std::string& product, int stars, int price,
                        const Ajax_Store::Purchase& purchase) {
  return {.IapId = product,
          .ShopProductType = ShopProductTypes::NORMAL_PRODUCT,
          .ShopPriceType = ShopPriceTypes::REAL_MONEY,
          .AcquireRewardList = {{RewardTypes::STAR, 0, stars}},
          .Star = State().User.Cash,
          .MarketType = market,
          .OrderId = purchase.at(Enums::InAppData::OrderID),
          .ReceiptToken = purchase.at(Enums::InAppData::Token),
          .Price = price};
}

// The request holds the only copy of a paid receipt, so a failure must never restart the game.
template <typename Request>
void ReportPayment(const Request& request, AnswerLog log, Callback<> also_apply,
                   Callback<bool, std::string> done) {
  // Everything is captured by value, so the handlers do not depend on the caller's frame when the
  // answer arrives. Rewards and price are read from the request as sent, not from the answer.
  const auto on_answer = [=](const auto& answer, const Request& sent) {
    // A refusal returns before anything is credited; result 7 gives the handler false and "7".
    if (answer.ResultNumber != 0) return Call(done, false, std::to_string(answer.ResultNumber));
    std::ranges::for_each(sent.ShopRealMoney.AcquireRewardList, Credit);
    State().User.SumMoney += sent.ShopRealMoney.Price;
    // Runs before the handler, which therefore already sees a new pass in State().
    Call(also_apply);
    Call(done, true, "SUCCESS");
  };
  Ask(request, on_answer, {.log = log, .insists = true});
}

// The price is subtracted locally instead of being read from the answer: with 100 stars and a
// price of 30, 70 remain.
void BuyWithStars(int price, RewardItem goods, Callback<bool> done) {
  Send(BuyShopStarRequest{.RewardItemList = {goods}, .Star = State().User.Cash, .UseStar = price},
       done, [=] {
         State().User.Cash -= price;
         Credit(goods);
         if (goods.RewardType == RewardTypes::POST_ADD) State().User.SNSCount += goods.ItemCount;
       });
}

}  // namespace

void Ajax_Store::BuyCashItem(MarketTypes market, std::string iapID, int getCash, int iapMoneyValue,
                             const Purchase& inAppData, Callback<bool, std::string> resultHandler) {
  const BuyShopRealMoneyRequest request{
      .ShopRealMoney = PaymentOf(market, iapID, getCash, iapMoneyValue, inAppData)};
  ReportPayment(request, AnswerLog::Always, {}, resultHandler);
}

void Ajax_Store::BuyFixedPriceItem(MarketTypes market, std::string iapID, int getCash,
                                   int iapMoneyValue, const Purchase& inAppData,
                                   Callback<bool, std::string> resultHandler) {
  const BuyShopRealMoneyRequestV2 request{
      .ShopRealMoney = PaymentOf(market, iapID, getCash, iapMoneyValue, inAppData)};
  // The pass runs from the moment the accepted answer is handled, not from when the request was
  // made. The product id is copied in because the step runs later.
  const auto start_pass = [iapID] {
    State().isFixedPrice = true;
    State().FixedPriceIAPID = iapID;
    State().FixedPriceLeftDate = Now().AddDays(kPassDays);
    Call(remove_banner);
  };
  ReportPayment(request, AnswerLog::InTestBuilds, start_pass, resultHandler);
}

void Ajax_Store::BuyNormalHeart(int useCash, int getHeart, Callback<bool> resultHandler) {
  BuyWithStars(useCash, {RewardTypes::HEART, 0, getHeart}, resultHandler);
}

void Ajax_Store::BuyNormalItem(int useCash, int getItemID, int getItemCount,
                               Callback<bool> resultHandler) {
  BuyWithStars(useCash, {RewardTypes::CONSUMABLE_ITEM, getItemID, getItemCount}, resultHandler);
}

void Ajax_Store::LesserShop(LesserShopBuyTypes type, int useMoney, int getItemID, int getItemCount,
                            Callback<bool> resultHandler) {
  using enum LesserShopBuyTypes;
  LesserShopRequest request{.UserItem = {getItemID, getItemCount}, .LesserShopBuyType = type};
  // Only purchases paid from a balance fill these fields; for the other types, such as AD, the
  // request's defaults stay.
  if (type == STAR || type == HEART || type == RANDOM_HEART) {
    request.UseCount = useMoney;
    request.HaveCount = type == STAR ? State().User.Cash : State().User.Heart;
  }
  Send(request, resultHandler, [=](const auto& answer) {
    // The merchant sells one at a time.
    AdjustItem(getItemID, 1);
    // The balances come from the answer, so useMoney is not subtracted here.
    TakeBalances(answer);
    if (type == AD) ++State().Counts.AdCountLesserRandomBox;
    if (type == RANDOM_HEART) ++State().Counts.LesserRandomBoxBuyCount;
  });
}

void Ajax_Store::BuySNSContentCount(std::string_view type, int use, int addSlotCount,
                                    Callback<bool> resultHandler) {
  const RewardItem slots{RewardTypes::POST_ADD, 0, addSlotCount};
  if (type == kStarWord) return BuyWithStars(use, slots, resultHandler);
  if (type != kHeartWord) return;
  // Hearts have no shared helper, so this branch does its own bookkeeping: 500 hearts, a use of
  // 200 and 3 slots leave 300 hearts and raise SNSCount by 3.
  Send(BuyShopHeartRequest{.RewardItemList = {slots}, .Heart = State().User.Heart, .UseHeart = use},
       resultHandler, [=] {
         State().User.Heart -= use;
         State().User.SNSCount += addSlotCount;
       });
}

}  // namespace plumtail
