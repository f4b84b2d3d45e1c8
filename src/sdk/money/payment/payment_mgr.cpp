#include "sdk/money/payment/payment_mgr.h"

#include "base/log.h"
#include "base/text.h"
#include "sdk/money/payment/android_payment.h"
#include "sdk/publisher/cover.h"

namespace plumtail {
namespace {

constexpr double kPurchaseDelay = 0.2;
constexpr float kRestoreDelay = 0.5f;

}  // namespace

void TesseraPaymentMgr::Init(Callback<> onInitAction) {
  if (platformPayMgr) return;
  // Purchases work without the overlay too.
  Safely([this] { m_modelWait = InstantiateCover("_Tesseras_ModelWait", Owner()); });
  Wait(false);
  TesseraPaymentAndroidMgr& android = TesseraPaymentAndroidMgr::Instance();
  android.Init(std::move(onInitAction));
  platformPayMgr = android;
}

IPaymentMgr& TesseraPaymentMgr::Platform() const {
  if (!platformPayMgr) throw std::logic_error("TesseraPaymentMgr is used before Init");
  return dynamic_cast<IPaymentMgr&>(*platformPayMgr);
}

void TesseraPaymentMgr::Wait(bool b) {
  if (m_modelWait) m_modelWait->SetActive(b);
}

void TesseraPaymentMgr::Register(const GameStoreProduct& product, std::string_view store) {
  if (products_.emplace(product.ProductID, product).second) {
    LogInfo("[{}]add product {}", store, product.ProductID);
  }
}

void TesseraPaymentMgr::AddProducts(const GameStoreProduct& product) {
  if (platformPayMgr) return Platform().AddProducts(product);
  Register(product, "TesserasPaymentAndroidMgr");
}

void TesseraPaymentMgr::SetEnvironment() {
  IPaymentMgr& platform = Platform();
  bIsEnvSet = true;
  platform.SetEnvironment();
  platform.GetPriceTable({});
}

void TesseraPaymentMgr::Login(LoginCallback pLoginCallback) {
  Platform().Login(std::move(pLoginCallback));
}

void TesseraPaymentMgr::GetPriceTable(Callback<const std::string&> onPriceTableGetcallback) {
  Platform().GetPriceTable(std::move(onPriceTableGetcallback));
}

void TesseraPaymentMgr::GetSubscriptionDetails(SubscriptionCallback callback) {
  Platform().GetSubscriptionDetails(std::move(callback));
}

bool TesseraPaymentMgr::CheckEnvironment(const PaymentCallback& fail) const {
  if (bIsEnvSet) return true;
  LogError("[TesserasPaymentMgr] ERROR : Please SetEnvironment first.");
  Call(fail, "error: Please SetEnvironment first.");
  return false;
}

Routine TesseraPaymentMgr::BuyProduct(GameStorePurchaserOptions opt) {
  if (!CheckEnvironment(opt.failDelegate)) co_return;
  Wait(true);
  for (PaymentCallback* slot :
       {&opt.consumableDelegate, &opt.nonconsumableDelegate, &opt.failDelegate}) {
    *slot = Guard([this, action = *slot](const std::string& message) {
      // The overlay goes even when the action throws, or it would cover the game for good.
      Safely([&] { Call(action, message); });
      Wait(false);
    });
  }
  co_await Seconds(kPurchaseDelay);
  BuyConsumable(std::move(opt));
}

void TesseraPaymentMgr::BuyProduct(const std::string& productID, PaymentCallback successCallback,
                                   PaymentCallback failCallback) {
  if (!CheckEnvironment(failCallback)) return;
  const auto found = products_.find(productID);
  if (found == products_.end()) {
    LogError("[TesserasPaymentMgr] product_id: [{}] not exist, please try AddProducts()",
             productID);
    return Call(failCallback, "error: please try AddProducts");
  }
  BuyProduct(GameStorePurchaserOptions::For(productID, found->second.Consumable,
                                            std::move(successCallback), std::move(failCallback)));
}

void TesseraPaymentMgr::BuyConsumable(GameStorePurchaserOptions option) {
  if (platformPayMgr) Platform().BuyConsumable(std::move(option));
}

void TesseraPaymentMgr::RefreshRecipt() {
  if (platformPayMgr) Platform().RefreshRecipt();
}

void TesseraPaymentMgr::EnablePaymentSandbox(bool value) {
  if (platformPayMgr) Platform().EnablePaymentSandbox(value);
}

void TesseraPaymentMgr::RestorePurchases(RestoreCallback p) {
  RefreshRecipt();
  CallOnDelay(kRestoreDelay, [this, p] {
    if (platformPayMgr) Platform().RestorePurchases(p);
  });
}

Routine TesseraPaymentMgr::CallOnDelay(float time, Callback<> evt) {
  co_await Seconds(time);
  Call(evt);
}

IPaymentMgr::Products TesseraPaymentMgr::GetProductDictionary() {
  return platformPayMgr ? Platform().GetProductDictionary() : Products{};
}

std::optional<RawPurchaseDetailInfo> TesseraPaymentMgr::FindRawPurchaseDetailInfoByCpOrderNo(
    const std::string& cpOrderNo) {
  return platformPayMgr ? Platform().FindRawPurchaseDetailInfoByCpOrderNo(cpOrderNo) : std::nullopt;
}

GProductPrice TesseraPaymentMgr::GetLocalPrice(const std::string& productId) {
  const auto found = PriceDict.find(productId);
  return found == PriceDict.end() ? GProductPrice::GetDefaultPrice() : found->second;
}

std::string TesseraPaymentMgr::GetCurrencyTag(std::string_view CurrencyType) {
  const std::string code = ToUpper(CurrencyType);
  if (code == "CNY" || code == "JPY") return "￥";
  if (code == "KOR") return "₩";
  return code == "EUR" ? "€" : "$";
}

namespace GameChannelFacade {

void Init(Callback<> onComplete) { TesseraPaymentMgr::Instance().Init(std::move(onComplete)); }

void SetAllProductsInfo(const std::vector<GameStoreProduct>& products) {
  TesseraPaymentMgr& payments = TesseraPaymentMgr::Instance();
  for (const GameStoreProduct& product : products) payments.AddProducts(product);
  payments.SetEnvironment();
}

void Login(LoginCallback callback) { TesseraPaymentMgr::Instance().Login(std::move(callback)); }

void Login(Callback<const std::string&> onSuccess, Callback<const std::string&> onFail) {
  Login({std::move(onSuccess), std::move(onFail)});
}

void RequestNetworkPrice(Callback<const std::string&> onDoneAction) {
  TesseraPaymentMgr::Instance().GetPriceTable(std::move(onDoneAction));
}

void BuyItem(const std::string& productId, bool isConsumable, PaymentCallback success,
             PaymentCallback fail) {
  TesseraPaymentMgr::Instance().BuyProduct(
      GameStorePurchaserOptions::For(productId, isConsumable, std::move(success), std::move(fail)));
}

void RestorePurchase(IPaymentMgr::RestoreCallback onDoneAction) {
  TesseraPaymentMgr::Instance().RestorePurchases(std::move(onDoneAction));
}

std::string GetCurrencyTag(std::string_view tag) { return TesseraPaymentMgr::GetCurrencyTag(tag); }

}  // namespace GameChannelFacade
}  // namespace plumtail
