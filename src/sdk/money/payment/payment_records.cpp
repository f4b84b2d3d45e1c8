#include "sdk/money/payment/payment_records.h"

#include "base/log.h"
#include "sdk/publisher/framework_utils.h"

namespace plumtail {

GameStoreProduct::GameStoreProduct(std::string id, std::string name, std::string description,
                                   E_GameStoreConsumable kind)
    : ProductID(std::move(id)),
      ProductName(std::move(name)),
      ProductDesc(std::move(description)),
      Consumable(kind == E_GameStoreConsumable::Consumable) {}

GameStorePurchaserOptions GameStorePurchaserOptions::For(std::string product, bool consumable,
                                                         PaymentCallback success,
                                                         PaymentCallback fail) {
  GameStorePurchaserOptions options{.product = std::move(product), .failDelegate = std::move(fail)};
  options.SuccessSlot(consumable) = std::move(success);
  return options;
}

GProductPrice::GProductPrice(std::string productId, const std::string& price,
                             std::string currencyType)
    : ProductID(std::move(productId)),
      Price(price),
      LocalizedPrice(price),
      CurrencyType(std::move(currencyType)) {}

GProductPrice::Table GProductPrice::ParseJsonData(std::string_view value) {
  try {
    return FrameworkUtils::JsonDeserialize<Table>(value);
  } catch (const FormatError& error) {
    LogError("The price table cannot be read: {}", error.what());
    return {};
  }
}

RawPurchaseDetailInfo RawPurchaseDetailInfo::FromJson(std::string_view json) {
  return FrameworkUtils::TryJsonDeserialize<RawPurchaseDetailInfo>(json).value_or(
      RawPurchaseDetailInfo{});
}

JAndroidConfigFile AndroidConfig::Load(std::string_view json) {
  const bool is_json = FrameworkUtils::HasBraces(json);
  LogInfo("Load JAndroidConfigFile... {}", is_json ? "ok" : "failed");
  return is_json ? FrameworkUtils::JsonDeserialize<JAndroidConfigFile>(json) : JAndroidConfigFile{};
}

}  // namespace plumtail
