#pragma once

#include <string>

namespace plumtail {

enum class ADAnalyticsType { BANNER = 0, INST = 1, VIDEO = 2 };

struct PurchaseReport {
  std::string orderId;
  std::string productId;
  float price = 0;
  std::string currencyType;
  std::string paymentMethod;
};

// What a tracker may be told. Each hears only what it overrides.
class TesserasTrackerTemplate {
 public:
  virtual ~TesserasTrackerTemplate() = default;

  virtual void Init() {}
  // The build's default channel, unless the tracker knows better.
  virtual std::string GetChannelID();
  virtual void SetChargeRecordEnabled(bool /*enabled*/) {}
  virtual void RecordUser() {}
  virtual void RecordServer(const std::string& /*serverName*/) {}
  virtual void OnRecordPurchaseRequest(const PurchaseReport&) {}
  virtual void OnRecordPurchaseSuccess(const PurchaseReport&) {}
  virtual void OnRecordPurchaseFail(const std::string& /*orderId*/,
                                    const std::string& /*productId*/) {}
  virtual void OnRecordPurchaseSuccessOnly(const PurchaseReport&) {}
  virtual void OnRecordAdEvent(ADAnalyticsType, bool /*isSuccess*/) {}
  virtual void OnRecordEvent(const std::string& /*EventName*/) {}
};

}  // namespace plumtail
