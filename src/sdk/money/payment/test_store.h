#pragma once

#include <string>

#include "sdk/money/payment/payment_mgr.h"

namespace plumtail {

// A store with nothing behind it, for builds that wire it in: a tester accepts or refuses each
// purchase in a dialog. It gives no order numbers, so the game books nothing from it.
class TesseraPaymentPCStubMgr final : public OfficeHolder<TesseraPaymentPCStubMgr>,
                                      public IPaymentMgr {
 public:
  static constexpr char kNodeName[] = "TesseraPaymentAndroidMgr";

  TesseraPaymentPCStubMgr();

  void Init(Callback<> onInitCallback) override;
  void Login(LoginCallback callback) override { Call(callback.OnLoginComplete, ""); }
  void AddProducts(const GameStoreProduct& product) override;
  void SetEnvironment() override {}
  void BuyConsumable(GameStorePurchaserOptions options) override;
  void RestorePurchases(RestoreCallback p) override;
  void EnablePaymentSandbox(bool actived) override;
  void GetPriceTable(Callback<const std::string&> callback) override { Call(callback, "{}"); }
  void GetSubscriptionDetails(SubscriptionCallback done) override { Call(done, std::nullopt); }
  std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(
      const std::string&) override {
    return std::nullopt;
  }
  Products GetProductDictionary() override;

  void ShowSystemAlert(const std::string& title, const std::string& desc);

 private:
  bool is_started_ = false;
};

class FakeStoreDialog final : public Component {
 public:
  void SetTitle(std::string title);
  // Either button reports an empty message, and closes the dialog.
  void ButItem(const std::string& currentProductID, PaymentCallback successCallback,
               PaymentCallback failCallback);

 private:
  void EndWith(std::string_view button, PaymentCallback callback);
};

}  // namespace plumtail
