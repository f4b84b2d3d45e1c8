/*
 * Buys one product through GameIAPManager and reports the outcome to a single ResultHandler. A
 * paid answer is split to find its order number, the full record is fetched by that number, and
 * its fields become the PurchaseData for the handler. A step that comes up empty leads to Fail, so
 * the handler has just one form of failure to deal with.
 */
#include "sdk/money/iap_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "sdk/money/game_iap_manager.h"
#include "sdk/money/payment/payment_mgr.h"

namespace plumtail {
namespace {

void Fail(const IAP_Manager::ResultHandler& handler) {
  Call(handler, false, MarketTypes::NONE, IAP_Manager::PurchaseData());
}

}  // namespace

void IAP_Manager::Purchase(const std::string& productId, ResultHandler resultHandler) {
  if (productId.empty()) {
    LogInfo(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    return Fail(resultHandler);
  }
  LogInfo("Purchasing product asychronously: '{}'", productId);
  // The helpers are static, so these lambdas hold copies of the handler and the id and no pointer
  // to this component.
  GameIAPManager::BuyItem(
      productId, [=](const std::string& answer) { OnPurchasePaid(resultHandler, answer); },
      [=](const std::string&) { OnPurchaseFailed(resultHandler, productId); });
}

void IAP_Manager::OnPurchasePaid(const ResultHandler& handler, const std::string& answer) {
  // The answer lists the product, the result code and the order number. From "gems_1,code,CP123"
  // the lookup below takes "CP123", and with fewer than three fields there is no order to look up.
  const std::vector<std::string> fields = Split(answer, ',');
  if (fields.size() < 3) {
    LogError("没找到transaction id");
    return Fail(handler);
  }
  ProcessPurchase(handler,
                  TesseraPaymentMgr::Instance().FindRawPurchaseDetailInfoByCpOrderNo(fields[2]));
}

void IAP_Manager::ProcessPurchase(const ResultHandler& handler,
                                  const std::optional<RawPurchaseDetailInfo>& args) {
  using enum Enums::InAppData;
  // Without the store's record there is no token or signature to pass on, so even a paid answer is
  // reported as a failure.
  if (!args) return Fail(handler);
  // The market is always GOOGLE on this path, and the one sku fills both the product id and the
  // sku detail.
  Call(handler, true, MarketTypes::GOOGLE,
       PurchaseData{{OrderID, args->CpOrderNumber},
                    {Token, args->ChannelRawTransaction},
                    {AOS_ProductID, args->ChannelRawSku},
                    {AOS_skuDetail, args->ChannelRawSku},
                    {AOS_CurrencyCode, args->ChannelRawCurrency},
                    {AOS_ProductPrice, args->ChannelRawPrice},
                    {AOS_PurchaseData, args->ChannelRawPurchaseData},
                    {AOS_Signature, args->ChannelRawSignature}});
  LogInfo("Purchase Processing Complete!");
}

void IAP_Manager::OnPurchaseFailed(const ResultHandler& handler, const std::string& id) {
  LogInfo("OnPurchaseFailed: FAIL. Product: '{}'", id);
  Fail(handler);
}

}  // namespace plumtail
