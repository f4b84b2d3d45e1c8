#pragma once

#include <memory>
#include <vector>

#include "sdk/publisher/singleton.h"
#include "sdk/publisher/trackers/tracker_template.h"

namespace plumtail {

// Passes every report to each of its trackers in turn. One that throws ends the round.
class AddonBroadcast final : public TesserasTrackerTemplate {
 public:
  // Once for each type.
  template <typename T>
  void RegisterAddon() {
    for (const auto& addon : addons) {
      const TesserasTrackerTemplate& known = *addon;
      if (typeid(known) == typeid(T)) return;
    }
    addons.push_back(std::make_unique<T>());
  }

  void Init() override;
  // The first tracker's.
  std::string GetChannelID() override;
  void SetChargeRecordEnabled(bool enabled) override;
  void RecordUser() override;
  void RecordServer(const std::string& serverName) override;
  void OnRecordPurchaseRequest(const PurchaseReport& report) override;
  void OnRecordPurchaseSuccess(const PurchaseReport& report) override;
  void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
  void OnRecordPurchaseSuccessOnly(const PurchaseReport& report) override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
  void OnRecordEvent(const std::string& EventName) override;

 private:
  std::vector<std::unique_ptr<TesserasTrackerTemplate>> addons;
};

// Owns the analytics and the attribution tracker.
class TesserasTrackerMgr final : public SingletonMono<TesserasTrackerMgr> {
 public:
  void Init();
  AddonBroadcast& GetPlugin();
  std::string GetChannelID() { return GetPlugin().GetChannelID(); }

  // Makes a report and logs its failure, so that a tracker never costs the player a purchase or a
  // reward.
  static void Report(const std::function<void(AddonBroadcast&)>& report);

 private:
  bool isInit = false;
  std::unique_ptr<AddonBroadcast> m_AddonBroadcast;
};

}  // namespace plumtail
