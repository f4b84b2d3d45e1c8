/*
 * Joins the product table to the payment layer: it registers every row as a product, keeps the
 * table's prices up to date, and starts purchases and restores. Init has to come first, since it
 * sets the price hook and registers the products. A purchase by type or by id is looked up in the
 * table before the payment layer hears of it, and an unknown product ends in onFail.
 */
#include "sdk/money/game_iap_manager.h"

#include "base/log.h"
#include "sdk/money/payment/payment_mgr.h"

namespace plumtail {

void GameIAPManager::Init() {
  if (!std::exchange(is_initialized_, true)) InitAllProducts();
}

void GameIAPManager::InitAllProducts() {
  TesseraPaymentMgr& payments = TesseraPaymentMgr::Instance();
  // Not in a request's callback: the next request, anybody's, takes that one's place.
  payments.on_prices = [] { IAPProductstTable::UpdatePrice(TesseraPaymentMgr::PriceDict); };
  // TesseraPaymentAndroidMgr keeps this action and runs it from its SetEnvironment. That is called
  // last here, so the first price request goes out when all the products are registered.
  payments.Init([] { RequestNetworkPrice(UpdateItems); });
  for (const IAPProdcutItem& row : IAPProductstTable::Data()) {
    using enum E_GameStoreConsumable;
    payments.AddProducts({row.PurchaseID, row.IsConsumable ? Consumable : NonConsumable});
  }
  payments.SetEnvironment();
}

void GameIAPManager::RequestNetworkPrice(Callback<> onDoneAction) {
  // The answer's text is not needed: OnPriceGetCallback runs on_prices before this action, so the
  // table is already updated from the answer.
  TesseraPaymentMgr::Instance().GetPriceTable(
      [onDoneAction](const std::string&) { Call(onDoneAction); });
}

void GameIAPManager::BuyItem(E_ITEMIAPType type, PaymentCallback onSuccess,
                             PaymentCallback onFail) {
  const auto item = IAPProductstTable::GetItem(type);
  if (!item) return Call(onFail, "[6001]错误的参数，当前商品已下架，请稍后重试。");
  BuyItem(item->PurchaseID, std::move(onSuccess), std::move(onFail));
}

void GameIAPManager::BuyItem(const std::string& productId, PaymentCallback onSuccess,
                             PaymentCallback onFail) {
  LogInfo("GameIAPManager::BuyItem(),{}", productId);
  const auto item = IAPProductstTable::GetItem(productId);
  if (!item) return Call(onFail, "IAPProdcutItem is null, check your productId: " + productId);
  // IsConsumable goes along because the payment layer keeps separate success slots for consumable
  // and other products.
  TesseraPaymentMgr::Instance().BuyProduct(GameStorePurchaserOptions::For(
      item->PurchaseID, item->IsConsumable, std::move(onSuccess), std::move(onFail)));
}

void GameIAPManager::RestorePurchase(Callback<const std::vector<std::string>&> onDoneAction) {
  TesseraPaymentMgr::Instance().RestorePurchases(std::move(onDoneAction));
}

std::string GameIAPManager::GetCurrencyTag(std::string_view tag) {
  return TesseraPaymentMgr::GetCurrencyTag(tag);
}

std::string GameIAPManager::GetPriceLabelByIndex(int no) {
  const IAPProdcutItem& row = IAPProductstTable::Data().at(no);
  // With the tag "$", the price 4.99 and the type USD this gives "$4.99 USD".
  return fmt::format("{}{} {}", GetCurrencyTag(row.CurrencyType), row.Price, row.CurrencyType);
}

}  // namespace plumtail
