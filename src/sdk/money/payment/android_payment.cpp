/*
 * Runs the payment requests of the game against the store's Java class and handles its answers.
 * Requests go out through CallStore, and most results come back later as named messages, which the
 * constructor binds to the On... methods. Each kind of request has one slot for its callback, so a
 * new request replaces the one waiting. For purchases, isPurchasing admits one at a time and
 * purchase_ holds its actions. Products and prices are kept in TesseraPaymentMgr, which this class
 * reads and fills.
 */
#include "sdk/money/payment/android_payment.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/os/bridge.h"
#include "sdk/publisher/framework_utils.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/trackers/tracker_mgr.h"

namespace plumtail {
namespace {

constexpr char kNotAvailable[] = "Item not avaliable.";

BridgeValue CallStore(std::string_view method, const Bridge::Arguments& arguments = {}) {
  return Bridge::Get().CallInstance(AndroidConfig::MGR_CLASS_NAME, method, arguments);
}

std::optional<GameStoreProduct> FindProduct(const std::string& id) {
  const auto& products = TesseraPaymentMgr::Instance().ProductDictionary();
  return products.contains(id) ? std::optional(products.at(id)) : std::nullopt;
}

PurchaseReport ReportOf(const std::string& order, const std::string& product,
                        const std::string& method) {
  // The amount comes from the local price table, not from the store's message, and a price that
  // cannot be parsed is reported as 0.
  const GProductPrice price = TesseraPaymentMgr::GetLocalPrice(product);
  return {order, product, TryParseFloat(price.Price).value_or(0), price.CurrencyType, method};
}

}  // namespace

TesseraPaymentAndroidMgr::TesseraPaymentAndroidMgr() {
  using Self = TesseraPaymentAndroidMgr;
  for (const auto& [message, handler] : {
           // Spelling out std::pair here fixes the element type for the bare braces that follow,
           // so every handler must have the same signature.
           std::pair{"OnRequestPurchaseCallback", &Self::OnRequestPurchaseCallback},
           {"OnProcessPurchaseCallback", &Self::OnProcessPurchaseCallback},
           {"OnPurchaseFailedCallback", &Self::OnPurchaseFailedCallback},
           {"OnPriceGetCallback", &Self::OnPriceGetCallback},
           {"OnRestoreCallback", &Self::OnRestoreCallback},
           {"OnLoginComplete", &Self::OnLoginComplete},
           {"OnLoginFailed", &Self::OnLoginFailed},
           {"OnSubscriptionDetailResponse", &Self::OnSubscriptionDetailResponse},
       }) {
    Handle(message, std::bind_front(handler, this));
  }
}

void TesseraPaymentAndroidMgr::Init(Callback<> onInitCallback) {
  // Only the first call counts. The callback of a later one is dropped along with it.
  if (std::exchange(is_plugin_started_, true)) return;
  CallStore("InitPlugin");
  onInitAction = std::move(onInitCallback);
}

void TesseraPaymentAndroidMgr::SetEnvironment() {
  LogInfo("mTesserasInstance.Call(SetEnvironment);");
  CallStore("SetEnvironment");
  LogInfo("onInitAction.Invoke();");
  // The action is not cleared, so it runs again on every call of SetEnvironment.
  Call(onInitAction);
}

void TesseraPaymentAndroidMgr::Login(LoginCallback pLoginCallback) {
  _cachedLoginCallback = std::move(pLoginCallback);
  LogInfo("mTesserasInstance.Call(Login);");
  CallStore("Login");
}

void TesseraPaymentAndroidMgr::OnLoginComplete(const std::string& callback) {
  // Both outcomes take the whole pair out of the slot before calling, so one login is answered
  // once and the action may start another.
  Call(std::exchange(_cachedLoginCallback, {}).OnLoginComplete, callback);
}

void TesseraPaymentAndroidMgr::OnLoginFailed(const std::string& callback) {
  Call(std::exchange(_cachedLoginCallback, {}).OnLoginFailed, callback);
}

void TesseraPaymentAndroidMgr::AddProducts(const GameStoreProduct& product) {
  TesseraPaymentMgr::Instance().Register(product, "TesserasPaymentAndroidMgr");
}

IPaymentMgr::Products TesseraPaymentAndroidMgr::GetProductDictionary() {
  return TesseraPaymentMgr::Instance().ProductDictionary();
}

void TesseraPaymentAndroidMgr::BuyConsumable(GameStorePurchaserOptions options) {
  // While a purchase is under way a further one is dropped here, and neither of its actions is
  // called.
  if (std::exchange(isPurchasing, true)) return;
  // Copied first, because options is moved from on the next line.
  const std::string id = options.product;
  purchase_ = std::move(options);
  // Other platforms have no store to ask, so the purchase is settled on the spot from the
  // registered products.
  if (Host::platform != HostPlatform::Android) return BuyWithoutStore(id);
  try {
    BuyProduct(id);
  } catch (const BridgeError& error) {
    // No answer will come to end this purchase.
    LogError("{}", error.what());
    EndPurchase(purchase_.failDelegate, error.what());
  }
}

void TesseraPaymentAndroidMgr::BuyProduct(const std::string& curProductID) {
  if (!CallStore("GetNetworkAndIMEI").Flag()) {
    return EndPurchase(purchase_.failDelegate, "Network Error");
  }
  const auto product = FindProduct(curProductID);
  if (!product) return EndPurchase(purchase_.failDelegate, kNotAvailable);
  LogInfo("product={}", product->ProductID);
  Log(LogLevel::Info, Format("product.isConsumable={0}", product->Consumable));
  CallStore("PurchaseItem", {fmt::format("{},{},{},{},", product->ProductID, product->ProductName,
                                         product->ProductDesc, product->Consumable)});
}

void TesseraPaymentAndroidMgr::BuyWithoutStore(const std::string& curProductID) {
  if (const auto product = FindProduct(curProductID)) {
    LogInfo("product found :{}", curProductID);
    // A registered product counts as paid at once. The message is the bare product id, not the
    // comma-separated answer that the store sends.
    return EndPurchase(purchase_.SuccessSlot(product->Consumable), curProductID);
  }
  LogError("not product found :{}", curProductID);
  EndPurchase(purchase_.failDelegate, kNotAvailable);
}

// The action is taken by value because callers pass a slot of purchase_, which is emptied before
// the action runs.
void TesseraPaymentAndroidMgr::EndPurchase(PaymentCallback action, const std::string& message) {
  // First, since the action may begin the next purchase.
  isPurchasing = false;
  purchase_ = {};
  Call(std::move(action), message);
}

void TesseraPaymentAndroidMgr::OnRequestPurchaseCallback(const std::string& callback) {
  LogWarning("OnRequestPurchaseCallback :{}", callback);
  const std::vector<std::string> fields = Split(callback, ',');
  // The order, the product and the method are read from positions 0, 1 and 3, so a shorter message
  // is not recorded.
  if (fields.size() < 4) return;
  // Kept for the success report, since OnProcessPurchaseCallback reads no method from its own
  // message.
  lastPaymentMethod = fields[3];
  OnRecordPurchaseRequest(ReportOf(fields[0], fields[1], lastPaymentMethod));
}

void TesseraPaymentAndroidMgr::OnProcessPurchaseCallback(const std::string& callbackStr) {
  // Cleared for any answer, paid or not, so that the next purchase can begin.
  isPurchasing = false;
  LogWarning("OnProcessPurchaseCallback{}", callbackStr);
  const std::vector<std::string> fields = Split(callbackStr, ',');
  // The size is checked before any field is read. "gems_1,code,CP1" is paid when the code equals
  // RESULT_CODE_SUCCESS. A shorter message, another code or an unregistered product ends at
  // failDelegate below.
  const bool is_paid = fields.size() >= 3 && fields[1] == TesserapayConst::RESULT_CODE_SUCCESS;
  if (const auto product = is_paid ? FindProduct(fields[0]) : std::nullopt) {
    // A success is recorded only for a product that has a price. The purchase itself goes on
    // either way.
    if (TesseraPaymentMgr::PriceDict.contains(product->ProductID)) {
      OnRecordPurchaseSuccsee(ReportOf(fields[2], product->ProductID, lastPaymentMethod));
    }
    LogWarning("{}consumableDelegate{}", product->Consumable ? "" : "non", callbackStr);
    const PaymentCallback& success = purchase_.SuccessSlot(product->Consumable);
    // With no success action in the slot for this kind of product, control falls through to the
    // failure action.
    if (success) return EndPurchase(success, callbackStr);
  }
  // The actions stay: a payment that is still under way may yet succeed.
  Call(purchase_.failDelegate, callbackStr);
}

void TesseraPaymentAndroidMgr::OnPurchaseFailedCallback(const std::string& callbackStr) {
  // Opens the way for the next purchase but leaves purchase_ in place, so a paid answer that
  // arrives late still finds its success action. The next BuyConsumable overwrites it.
  isPurchasing = false;
  LogWarning("OnPurchaseFailedCallback");
  Call(purchase_.failDelegate, callbackStr);
}

std::optional<RawPurchaseDetailInfo> TesseraPaymentAndroidMgr::FindRawPurchaseDetailInfoByCpOrderNo(
    const std::string& cpOrderNo) {
  // This answer is the return value of the call itself, as JSON text, so no message or callback is
  // involved.
  return RawPurchaseDetailInfo::FromJson(
      CallStore("FindRawPurchaseDetailInfoByCpOrder", {cpOrderNo}).Text());
}

void TesseraPaymentAndroidMgr::GetPriceTable(Callback<const std::string&> onPriceTableGetcallback) {
  onPriceTableGet = std::move(onPriceTableGetcallback);
  CallStore("GetPriceTable");
}

void TesseraPaymentAndroidMgr::OnPriceGetCallback(const std::string& callback) {
  LogWarning("OnPriceGetCallback :{}", callback);
  // Text without braces is not read as prices. The table then stays as it is, but the requester is
  // still called.
  if (FrameworkUtils::HasBraces(callback)) {
    for (const auto& [id, price] : GProductPrice::ParseJsonData(callback)) {
      // Merges into the table: ids in the answer get the new price, and ids that it leaves out
      // keep their old one.
      TesseraPaymentMgr::PriceDict[id] = price;
    }
    // Must come before the request's own callback, which counts on the product table having the
    // new prices.
    Call(TesseraPaymentMgr::Instance().on_prices);
  }
  Call(onPriceTableGet, callback);
}

void TesseraPaymentAndroidMgr::RestorePurchases(RestoreCallback p) {
  // Cleared before the online check, so an offline call leaves no older callback behind to be run
  // by a late answer. The new callback is not called in that case.
  restoreDelegate = nullptr;
  if (!Host::IsOnline()) return;
  LogWarning("RestorePurchases ");
  restoreDelegate = std::move(p);
  CallStore("RestorePurchase");
}

void TesseraPaymentAndroidMgr::OnRestoreCallback(const std::string& callbackStr) {
  using States = OrderedMap<std::string, std::string>;
  if (!restoreDelegate) return LogWarning("OnRestoreCallback delegate is null");
  std::vector<std::string> restored;
  // Unreadable text gives an empty map, so the callback still runs, with an empty list. value_or
  // returns by value here, which keeps the map alive for the whole loop.
  for (const auto& [id, state] :
       FrameworkUtils::TryJsonDeserialize<States>(callbackStr).value_or(States{})) {
    // From {"a":"true","b":"false"} only "a" is restored. The state is compared as text, so "True"
    // would not count.
    if (state == "true") restored.push_back(id);
  }
  LogWarning("OnRestoreCallback:{}", callbackStr);
  Call(restoreDelegate, restored);
  // Comes after the callback, so the store saves its state once the restored products have been
  // handed to the game.
  SavePaymentState();
}

void TesseraPaymentAndroidMgr::GetSubscriptionDetails(SubscriptionCallback callback) {
  subscriptionDelegate = std::move(callback);
  CallStore("GetSubscriptionDetails");
}

void TesseraPaymentAndroidMgr::OnSubscriptionDetailResponse(const std::string& json) {
  // The slot is emptied before the call, so a request is answered once. Text without braces or
  // that cannot be parsed arrives as nullopt.
  Call(std::exchange(subscriptionDelegate, nullptr),
       FrameworkUtils::HasBraces(json)
           ? FrameworkUtils::TryJsonDeserialize<SubscriptionResponseData>(json)
           : std::nullopt);
}

void TesseraPaymentAndroidMgr::EnablePaymentSandbox(bool actived) {
  Log(LogLevel::Info, Format("Sandbox enabled :{0}", actived));
  CallStore("EnablePaymentSandbox", {actived});
}

void TesseraPaymentAndroidMgr::ShowSystemAlert(const std::string& title, const std::string& desc) {
  LogWarning("{}:{}", title, desc);
  CallStore("ShowAlartDialog", {title, desc});
}

void TesseraPaymentAndroidMgr::SavePaymentState() { CallStore("SaveInventory"); }

std::string TesseraPaymentAndroidMgr::Internal_ReadFromAssets(const std::string& configName) {
  LogInfo("[PAYMENTMGR] Internal_ReadFromAssets:{}", configName);
  const std::string text = CallStore("ReadTextFileFromAssets", {configName}).Text();
  // The text itself may hold a key.
  LogInfo("{} bytes", text.size());
  return text;
}

void TesseraPaymentAndroidMgr::OnRecordPurchaseRequest(const PurchaseReport& report) {
  TesserasTrackerMgr::Report([&](AddonBroadcast& all) { all.OnRecordPurchaseRequest(report); });
}

void TesseraPaymentAndroidMgr::OnRecordPurchaseSuccsee(const PurchaseReport& report) {
  TesserasTrackerMgr::Report([&](AddonBroadcast& all) { all.OnRecordPurchaseSuccess(report); });
}

void TesseraPaymentAndroidMgr::OnRecordPurchaseSuccessOnly(const PurchaseReport& report) {
  // Sends the request event ahead of the success event for the same report, in the order that a
  // purchase through the store produces.
  OnRecordPurchaseRequest(report);
  OnRecordPurchaseSuccsee(report);
}

}  // namespace plumtail
