#pragma once

#include <string>

#include "sdk/money/payment/payment_mgr.h"
#include "sdk/publisher/trackers/tracker_template.h"

namespace plumtail {

// The store of an Android phone, over the bridge. It answers with messages to this node, and runs
// one purchase at a time. docs/publisher.md lists the calls and the messages.
class TesseraPaymentAndroidMgr final : public OfficeHolder<TesseraPaymentAndroidMgr>,
                                       public IPaymentMgr {
 public:
  static constexpr char kNodeName[] = "TesseraPaymentAndroidMgr";

  TesseraPaymentAndroidMgr();

  // The action runs with each SetEnvironment.
  void Init(Callback<> onInitCallback) override;
  void Login(LoginCallback pLoginCallback) override;
  void AddProducts(const GameStoreProduct& product) override;
  void SetEnvironment() override;
  // While a purchase runs, another is ignored and hears nothing.
  void BuyConsumable(GameStorePurchaserOptions options) override;
  // Without a network, `p` is never called.
  void RestorePurchases(RestoreCallback p) override;
  void EnablePaymentSandbox(bool actived) override;
  // Every answer goes to the callback that was given last.
  void GetPriceTable(Callback<const std::string&> onPriceTableGetcallback) override;
  void GetSubscriptionDetails(SubscriptionCallback callback) override;
  std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(
      const std::string& cpOrderNo) override;
  Products GetProductDictionary() override;

  void ShowSystemAlert(const std::string& title, const std::string& desc);
  void SavePaymentState();
  std::string Internal_ReadFromAssets(const std::string& configName);

  static void OnRecordPurchaseRequest(const PurchaseReport& report);
  static void OnRecordPurchaseSuccsee(const PurchaseReport& report);
  // For a purchase that was never requested.
  static void OnRecordPurchaseSuccessOnly(const PurchaseReport& report);
  // The trackers are not told of failures.
  static void OnRecordPurchaseFail(const std::string& /*orderId*/,
                                   const std::string& /*productId*/) {}

 private:
  void BuyProduct(const std::string& curProductID);
  void BuyWithoutStore(const std::string& curProductID);
  void EndPurchase(PaymentCallback action, const std::string& message);

  void OnRequestPurchaseCallback(const std::string& callback);
  void OnProcessPurchaseCallback(const std::string& callbackStr);
  void OnPurchaseFailedCallback(const std::string& callbackStr);
  void OnPriceGetCallback(const std::string& callback);
  void OnRestoreCallback(const std::string& callbackStr);
  void OnLoginComplete(const std::string& callback);
  void OnLoginFailed(const std::string& callback);
  void OnSubscriptionDetailResponse(const std::string& json);

  bool is_plugin_started_ = false;
  bool isPurchasing = false;
  GameStorePurchaserOptions purchase_;
  std::string lastPaymentMethod;
  Callback<> onInitAction;
  LoginCallback _cachedLoginCallback;
  Callback<const std::string&> onPriceTableGet;
  RestoreCallback restoreDelegate;
  SubscriptionCallback subscriptionDelegate;
};

}  // namespace plumtail
