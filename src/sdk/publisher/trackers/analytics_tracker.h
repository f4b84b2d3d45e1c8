#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/publisher/trackers/tracker_config.h"
#include "sdk/publisher/trackers/tracker_template.h"

namespace plumtail {

// Tells the analytics service of the player's ads, orders and named events.
class TesserasTrackerTD final : public TesserasTrackerTemplate {
 public:
  void Init() override;
  std::string GetChannelID() override;
  void SetChargeRecordEnabled(bool enabled) override { enableChargeRecord = enabled; }
  void RecordUser() override;
  void OnRecordPurchaseRequest(const PurchaseReport& report) override;
  void OnRecordPurchaseSuccess(const PurchaseReport& report) override;
  void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
  void OnRecordPurchaseSuccessOnly(const PurchaseReport& report) override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
  void OnRecordEvent(const std::string& EventName) override;

 private:
  bool RecordsPurchases() const;

  bool enableChargeRecord = true;
  // Once the service has been started.
  std::optional<JTDConfig> mConfig;
  std::string userId = "0";
  // The orders that are placed and not yet paid.
  std::map<std::string, PurchaseReport> orderCache;
};

}  // namespace plumtail
