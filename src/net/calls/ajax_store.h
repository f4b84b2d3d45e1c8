#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "net/calls/ajax.h"
#include "schema/enums.h"

namespace plumtail {

// The store, the wandering merchant and the feed's slots.
class Ajax_Store final : public Ajax {
 public:
  using Purchase = std::map<Enums::InAppData, std::string>;

  // Called when a pass is bought. The ads lie above this folder, so main connects it.
  static inline Callback<> remove_banner;

  // These two report a completed payment, and offer a resend for as long as no answer comes. The
  // handler's text is "SUCCESS" or the result number.
  static void BuyCashItem(MarketTypes market, std::string iapID, int getCash, int iapMoneyValue,
                          const Purchase& inAppData, Callback<bool, std::string> resultHandler);
  static void BuyFixedPriceItem(MarketTypes market, std::string iapID, int getCash,
                                int iapMoneyValue, const Purchase& inAppData,
                                Callback<bool, std::string> resultHandler);

  static void BuyNormalHeart(int useCash, int getHeart, Callback<bool> resultHandler);
  static void BuyNormalItem(int useCash, int getItemID, int getItemCount,
                            Callback<bool> resultHandler);
  static void LesserShop(LesserShopBuyTypes type, int useMoney, int getItemID, int getItemCount,
                         Callback<bool> resultHandler);
  // The type is "heart" or "cash". With any other nothing is sent, and the handler is not called.
  static void BuySNSContentCount(std::string_view type, int use, int addSlotCount,
                                 Callback<bool> resultHandler);
};

}  // namespace plumtail
