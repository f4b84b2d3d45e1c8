#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "base/formats/json_value.h"
#include "engine/scene/component.h"

namespace plumtail {

// The payment channel's words.
namespace TesserapayConst {
constexpr int REQUEST_TYPE_ALIPAY = 0;
constexpr int REQUEST_TYPE_WXPAY = 1;
constexpr std::string_view RESULT_CODE_SUCCESS = "9000";
constexpr std::string_view RESULT_CODE_PAYING = "8000";
constexpr std::string_view RESULT_CODE_FAIL = "4000";
constexpr std::string_view RESULT_CODE_CANCEL = "6001";
constexpr std::string_view RESULT_CODE_NETWORK_ERR = "6002";
constexpr std::string_view RESULT_CODE_UNKNOWN = "6004";
constexpr std::string_view RESULT_CODE_ALLUNKNOWN = "0000";
constexpr std::string_view UNKNOWN = "unknown";
constexpr std::string_view REQUEST_STATE_PURCHASE = "dopurchase";
constexpr std::string_view REQUEST_STATE_RESTORE = "restorepurchase";
constexpr std::string_view REQUEST_PAYMETHOD_ALIPAY = "alipay";
constexpr std::string_view REQUEST_PAYMETHOD_WXPAY = "wxpay";
}  // namespace TesserapayConst

// Hears how a purchase ended: the store's answer, or an error's text.
using PaymentCallback = Callback<const std::string&>;

enum class E_GameStoreConsumable { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct GameStoreProduct {
  GameStoreProduct(const std::string& id, E_GameStoreConsumable kind)
      : GameStoreProduct(id, id, id, kind) {}
  GameStoreProduct(std::string id, std::string name, std::string description,
                   E_GameStoreConsumable kind);

  std::string ProductID;
  std::string ProductName;
  std::string ProductDesc;
  bool Consumable;
};

// One purchase request. The success action stands in the slot of the product's kind.
struct GameStorePurchaserOptions {
  std::string product;
  PaymentCallback consumableDelegate;
  PaymentCallback nonconsumableDelegate;
  PaymentCallback failDelegate;

  static GameStorePurchaserOptions For(std::string product, bool consumable,
                                       PaymentCallback success, PaymentCallback fail);
  PaymentCallback& SuccessSlot(bool consumable) {
    return consumable ? consumableDelegate : nonconsumableDelegate;
  }
};

struct GProductPrice {
  using Table = std::map<std::string, GProductPrice>;

  std::string ProductID;
  std::string Price;
  std::string LocalizedPrice;
  std::string CurrencyType;

  GProductPrice() = default;
  GProductPrice(std::string productId, const std::string& price, std::string currencyType);

  static GProductPrice GetDefaultPrice() { return {"null", "0", "CNY"}; }
  // A text that does not read is logged, and gives an empty table.
  static Table ParseJsonData(std::string_view value);

  static constexpr auto JsonFields() {
    using T = GProductPrice;
    return std::tuple{JsonField{"ProductID", &T::ProductID}, JsonField{"Price", &T::Price},
                      JsonField{"LocalizedPrice", &T::LocalizedPrice},
                      JsonField{"CurrencyType", &T::CurrencyType}};
  }
};

// The store's record of one purchase.
struct RawPurchaseDetailInfo {
  static constexpr char KEY_ChannelId[] = "ChannelId";
  static constexpr char KEY_ProductId[] = "ProductId";
  static constexpr char KEY_CpOrderNumber[] = "CpOrderNumber";
  static constexpr char KEY_ChannelRawPrice[] = "ChannelRawPrice";
  static constexpr char KEY_ChannelRawCurrency[] = "ChannelRawCurrency";
  static constexpr char KEY_ChannelRawTransaction[] = "ChannelRawTransaction";
  static constexpr char KEY_ChannelRawSku[] = "ChannelRawSku";
  static constexpr char KEY_ChannelRawPurchaseData[] = "ChannelRawPurchaseData";
  static constexpr char KEY_ChannelRawSignature[] = "ChannelRawSignature";

  std::string ChannelId;
  std::string ProductId;
  std::string CpOrderNumber;
  std::string ChannelRawPrice;
  std::string ChannelRawCurrency;
  std::string ChannelRawTransaction;
  std::string ChannelRawSku;
  std::string ChannelRawPurchaseData;
  std::string ChannelRawSignature;

  // A text that does not read leaves every field empty.
  static RawPurchaseDetailInfo FromJson(std::string_view json);

  static constexpr auto JsonFields() {
    using T = RawPurchaseDetailInfo;
    return std::tuple{JsonField{KEY_ChannelId, &T::ChannelId},
                      JsonField{KEY_ProductId, &T::ProductId},
                      JsonField{KEY_CpOrderNumber, &T::CpOrderNumber},
                      JsonField{KEY_ChannelRawPrice, &T::ChannelRawPrice},
                      JsonField{KEY_ChannelRawCurrency, &T::ChannelRawCurrency},
                      JsonField{KEY_ChannelRawTransaction, &T::ChannelRawTransaction},
                      JsonField{KEY_ChannelRawSku, &T::ChannelRawSku},
                      JsonField{KEY_ChannelRawPurchaseData, &T::ChannelRawPurchaseData},
                      JsonField{KEY_ChannelRawSignature, &T::ChannelRawSignature}};
  }
};

// Which payment channels an Android build uses.
struct JAndroidConfigFile {
  std::string WXPAY_APP_ID;
  std::string ALIPAY_APP_ID;
  std::string SUB_CHANNEL_ID;
  std::string PRUCHASE_BASE_UR;
  bool ACTIVE_ALIPAY = true;
  bool ACTIVE_WXPAY = true;
  bool USE_DEBUG_MODE = false;

  static constexpr auto JsonFields() {
    using T = JAndroidConfigFile;
    return std::tuple{JsonField{"WXPAY_APP_ID", &T::WXPAY_APP_ID},
                      JsonField{"ALIPAY_APP_ID", &T::ALIPAY_APP_ID},
                      JsonField{"SUB_CHANNEL_ID", &T::SUB_CHANNEL_ID},
                      JsonField{"PRUCHASE_BASE_UR", &T::PRUCHASE_BASE_UR},
                      JsonField{"ACTIVE_ALIPAY", &T::ACTIVE_ALIPAY},
                      JsonField{"ACTIVE_WXPAY", &T::ACTIVE_WXPAY},
                      JsonField{"USE_DEBUG_MODE", &T::USE_DEBUG_MODE}};
  }
};

// How the Android store is reached and set up.
struct AndroidConfig {
  static constexpr char MGR_CLASS_NAME[] = "com.quillon.vireobridge.VireoBridge";

  JAndroidConfigFile Config;

  // A text without braces gives the defaults; a malformed one throws FormatError.
  static JAndroidConfigFile Load(std::string_view json);
  void ReadConfig(std::string_view json) { Config = Load(json); }
};

}  // namespace plumtail
