#include "sdk/publisher/trackers/analytics_tracker.h"

#include "base/numbers.h"
#include "engine/os/bridge.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/tsr_core_utils.h"

namespace plumtail {
namespace {

void Tell(std::string_view method, const Bridge::Arguments& arguments) {
  Bridge::Get().Call("plumtail.Analytics", method, arguments);
}

void SendCustomEvent(const char* name, const std::string& label, JsonValue::Object parameters) {
  Tell("customEvent", {name, label, JsonValue{std::move(parameters)}.ToString()});
}

void SendAdEvent(const char* label, const char* key, int value) {
  SendCustomEvent("adevent", label, {{key, WriteJson(value)}});
}

int Hundredths(float price) { return RoundToInt(price * 100); }

std::string PriceBucket(float price) {
  int floor = 0;
  for (const int ceiling : {10, 30, 50, 100, 300, 500, 1000}) {
    if (Hundredths(price) < ceiling * 100) return fmt::format("{}~{}", floor, ceiling);
    floor = ceiling;
  }
  return "1000以上";
}

}  // namespace

void TesserasTrackerTD::Init() {
  if (mConfig || !Host::IsAndroidDevice()) return;
  mConfig.emplace().ReadConfig(TsrCoreUtils::ReadTextFileFromAssets("TDConf.json"));
  Tell("reportExceptions", {true});
  Tell("start", {mConfig->Config.AnalyticsAppID, mConfig->Config.AnalyticsChannelID});
  RecordUser();
  RecordServer(mConfig->Config.AnalyticsChannelID);
}

std::string TesserasTrackerTD::GetChannelID() {
  return mConfig ? mConfig->Config.AnalyticsChannelID : TesserasTrackerTemplate::GetChannelID();
}

void TesserasTrackerTD::RecordUser() {
  userId = "android" + TsrCoreUtils::GetDeviceCRC();
  Tell("registerAnonymous", {userId, "anonymous"});
}

bool TesserasTrackerTD::RecordsPurchases() const { return enableChargeRecord && Host::IsPhone(); }

void TesserasTrackerTD::OnRecordPurchaseRequest(const PurchaseReport& report) {
  if (!RecordsPurchases()) return;
  orderCache[report.orderId] = report;
  const int amount = Hundredths(report.price);
  // The order, and then its one item: id, category, name, unit price and count.
  Tell("placeOrder", {userId, report.orderId, amount, report.currencyType, report.productId, "iap",
                      report.productId, amount, 1});
  LogWarning("TD::OnRecordPurchaseRequest()");
}

void TesserasTrackerTD::OnRecordPurchaseSuccess(const PurchaseReport& report) {
  if (!RecordsPurchases()) return;
  if (const auto placed = orderCache.extract(report.orderId)) {
    const PurchaseReport& order = placed.mapped();
    SendCustomEvent("iapevent", report.productId,
                    {{"价格(元)", WriteJson(PriceBucket(report.price))},
                     {"货币单位", WriteJson(report.currencyType)},
                     {"支付方式", WriteJson(report.paymentMethod)}});
    Tell("payOrder", {userId, order.orderId, Hundredths(order.price), order.currencyType,
                      order.productId, report.paymentMethod});
  }
  LogWarning("TD::OnRecordPurchaseSuccsee()");
}

void TesserasTrackerTD::OnRecordPurchaseFail(const std::string&, const std::string&) {
  if (RecordsPurchases()) LogWarning("TD::OnRecordPurchaseFail()");
}

void TesserasTrackerTD::OnRecordPurchaseSuccessOnly(const PurchaseReport&) {
  if (RecordsPurchases()) LogWarning("TD::OnRecordPurchaseSuccessOnly()");
}

void TesserasTrackerTD::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  switch (adType) {
    case ADAnalyticsType::BANNER:
      return SendAdEvent("banner", "ad_banner_show_success", isSuccess);
    case ADAnalyticsType::INST:
      return SendAdEvent("inst", "ad_inst_show_success", isSuccess);
    case ADAnalyticsType::VIDEO:
      return SendAdEvent("video", isSuccess ? "ad_video_show_success" : "ad_video_show_fail", 1);
  }
}

void TesserasTrackerTD::OnRecordEvent(const std::string& EventName) { Tell("event", {EventName}); }

}  // namespace plumtail
