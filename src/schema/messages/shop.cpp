#include "schema/messages/shop.h"

namespace plumtail {

std::string BuyShopRealMoneyResponse::NameOf(Results result) {
  switch (result) {
    case Results::SUCCESS:
      return "SUCCESS";
    case Results::UNKOWN_FAILED:
      return "UNKOWN_FAILED";
    case Results::NOT_EXIST_ACCOUNT_FROM_UUID:
      return "NOT_EXIST_ACCOUNT_FROM_UUID";
    case Results::INVALID_INPUT_PARAMMETER:
      return "INVALID_INPUT_PARAMMETER";
    case Results::NOT_SUPPORT_SHARE_LOGIC_VERSION:
      return "NOT_SUPPORT_SHARE_LOGIC_VERSION";
    case Results::BUY_TYPE_INVALID:
      return "BUY_TYPE_INVALID";
    case Results::ACCESS_TOKEN_TIME_OUT:
      return "ACCESS_TOKEN_TIME_OUT";
    case Results::RECEIPT_DUPLICATE:
      return "RECEIPT_DUPLICATE";
    case Results::RECEIPT_INVALID:
      return "RECEIPT_INVALID";
    case Results::RECEIPT_FAILED_VALIDATE:
      return "RECEIPT_FAILED_VALIDATE";
    case Results::NOT_SUPPORT_MARKET:
      return "NOT_SUPPORT_MARKET";
    case Results::RECEIPT_INSERT_ERROR:
      return "RECEIPT_INSERT_ERROR";
    case Results::RECEIPT_MARKET_CHANGE_VALIDATE_STATE_FAILED:
      return "RECEIPT_MARKET_CHANGE_VALIDATE_STATE_FAILED";
    case Results::ITEM_UPDATE_FAILED:
      return "ITEM_UPDATE_FAILED";
    case Results::USER_BUY_SHOP_REALMONEY_UPDATE_FAILED:
      return "USER_BUY_SHOP_REALMONEY_UPDATE_FAILED";
  }
  return std::to_string(static_cast<int32_t>(result));
}

}  // namespace plumtail
