/*
 * Plays the part of a store by asking the tester instead of a payment service. Products go into
 * the register that TesseraPaymentMgr keeps, and a purchase looks its product up there before a
 * dialog opens. The dialog ties the success callback to one button and the failure callback to the
 * other, so the tap decides how the purchase ends. Restoring purchases needs no dialog and is
 * answered at once.
 */
#include "sdk/money/payment/test_store.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "sdk/publisher/cover.h"

namespace plumtail {

TesseraPaymentPCStubMgr::TesseraPaymentPCStubMgr() {
  // Each handler keeps only a pointer to its name. That holds because string literals live as long
  // as the program.
  for (const char* message :
       {"OnProcessPurchaseCallback", "OnPurchaseFailedCallback", "OnRestoreCallback",
        "OnRequestPurchaseCallback", "OnPriceGetCallback"}) {
    // No native store stands behind this one, so such an answer can only be misrouted: it is
    // refused as an error, which the engine logs, and the frame goes on.
    Handle(message, [message] {
      throw std::logic_error(fmt::format(
          "{} is not implemented: it came to the test store, which has no native store to answer",
          message));
    });
  }
}

void TesseraPaymentPCStubMgr::Init(Callback<> onInitCallback) {
  // Sets the flag and tests its old value in one step. A second call returns here, so its callback
  // is not called.
  if (std::exchange(is_started_, true)) return;
  LogWarning("TesseraPaymentPCStubMgr::Init()");
  Call(onInitCallback);
}

void TesseraPaymentPCStubMgr::AddProducts(const GameStoreProduct& product) {
  TesseraPaymentMgr::Instance().Register(product, "TesseraPaymentPCStubMgr");
}

IPaymentMgr::Products TesseraPaymentPCStubMgr::GetProductDictionary() {
  return TesseraPaymentMgr::Instance().ProductDictionary();
}

void TesseraPaymentPCStubMgr::BuyConsumable(GameStorePurchaserOptions options) {
  const Products products = GetProductDictionary();
  // The product must have been registered through AddProducts() first. For an unknown one the
  // failure callback gets "product not found" and no dialog opens.
  if (!products.contains(options.product)) {
    ShowSystemAlert("错误", "暂时无法购买指定的商品");
    return Call(options.failDelegate, "product not found");
  }
  LogInfo("product found :{}", options.product);
  const bool consumable = products.at(options.product).Consumable;
  // The success callback depends on the kind of product. Without one for this kind the purchase
  // ends here, with no dialog and no call to failDelegate.
  if (!options.SuccessSlot(consumable)) return;
  LogInfo("{}consumableDelegate found :{}", consumable ? "" : "non", options.product);
  const auto dialog =
      InstantiateCover("_Tesseras_FakeStoreDialog", Owner())->Require<FakeStoreDialog>();
  dialog->ButItem(options.product, options.SuccessSlot(consumable), options.failDelegate);
}

void TesseraPaymentPCStubMgr::RestorePurchases(RestoreCallback p) {
  LogWarning("RestorePurchasesore ");
  // The empty list is a completed answer: the caller's callback still runs, with nothing to
  // restore.
  Call(p, std::vector<std::string>());
}

void TesseraPaymentPCStubMgr::EnablePaymentSandbox(bool actived) {
  Log(LogLevel::Info, Format("Sandbox enabled :{0}", actived));
}

// Writes the alert to the log only; nothing appears on the screen.
void TesseraPaymentPCStubMgr::ShowSystemAlert(const std::string& title, const std::string& desc) {
  LogInfo("{}:{}", title, desc);
}

void FakeStoreDialog::SetTitle(std::string title) {
  Find<Label>("DialogPanel/DialogTitle")->SetText(std::move(title));
}

void FakeStoreDialog::ButItem(const std::string& currentProductID, PaymentCallback successCallback,
                              PaymentCallback failCallback) {
  Find<Label>("DialogPanel/DialogMessage")->SetText(fmt::format("Buy {} ?", currentProductID));
  EndWith("DialogPanel/ButtonOK", std::move(successCallback));
  EndWith("DialogPanel/ButtonCancel", std::move(failCallback));
}

// The lambda holds its own copy of the callback, since the parameter is gone by the time of the
// tap. Destroy() comes before the call, so the dialog has been told to close before the callback
// can start anything new.
void FakeStoreDialog::EndWith(std::string_view button, PaymentCallback callback) {
  OnTap(*this, button, [this, callback] {
    Destroy();
    Call(callback, "");
  });
}

}  // namespace plumtail
