#include "sdk/publisher/trackers/attribution_tracker.h"

#include "base/numbers.h"
#include "engine/os/bridge.h"
#include "sdk/money/payment/payment_mgr.h"
#include "sdk/publisher/app_state.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/trackers/tracker_config.h"

namespace plumtail {
namespace {

constexpr char kService[] = "plumtail.Attribution";

const std::string& ShippedKey() {
  static const auto config =
      JTenjinConfig::Load(Host::ReadResource("iOSConfig/TenjinConf").value_or(""));
  return config.AnalyticsApiKey;
}

}  // namespace

AttributionClient::AttributionClient() : api_key(ShippedKey()) {}

void AttributionClient::Connect() const { Bridge::Get().Call(kService, "connect", {api_key}); }

void AttributionClient::SendEvent(const std::string& name) const {
  Bridge::Get().Call(kService, "event", {api_key, name});
}

void AttributionClient::SendTransaction(const Transaction& transaction) const {
  Bridge::Get().Call(kService, "transaction",
                     {api_key, transaction.product, transaction.currency, transaction.quantity,
                      fmt::to_string(transaction.unit_price), transaction.transaction_id,
                      transaction.receipt, transaction.signature});
}

void TesserasTrackerTenjin::Init() {
  const AttributionClient client;
  TsrAppState::Instance().BindEvent_OnGameIsFocused([client] { client.Connect(); },
                                                    "Tenjin->OnGameRefocused");
  client.Connect();
}

void TesserasTrackerTenjin::OnRecordPurchaseSuccess(const PurchaseReport& report) {
  const auto raw =
      TesseraPaymentMgr::Instance().FindRawPurchaseDetailInfoByCpOrderNo(report.orderId);
  if (!raw || raw->ProductId != report.productId) return;
  const auto price = TryParseDouble(raw->ChannelRawPrice);
  if (!price) return;

  AttributionClient::Transaction transaction{.product = raw->ChannelRawSku,
                                             .currency = raw->ChannelRawCurrency,
                                             .unit_price = *price,
                                             .receipt = raw->ChannelRawPurchaseData};
  if (raw->ChannelId == "ios" || raw->ChannelId == "appstore") {
    transaction.transaction_id = raw->ChannelRawTransaction;
  } else if (raw->ChannelId == "googleplay") {
    transaction.signature = raw->ChannelRawSignature;
  } else {
    return;
  }
  AttributionClient().SendTransaction(transaction);
}

}  // namespace plumtail
