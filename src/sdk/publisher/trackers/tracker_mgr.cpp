#include "sdk/publisher/trackers/tracker_mgr.h"

#include "sdk/publisher/trackers/analytics_tracker.h"
#include "sdk/publisher/trackers/attribution_tracker.h"

namespace plumtail {

void AddonBroadcast::Init() {
  for (const auto& addon : addons) addon->Init();
}

std::string AddonBroadcast::GetChannelID() {
  return addons.empty() ? TesserasTrackerTemplate::GetChannelID() : addons.front()->GetChannelID();
}

void AddonBroadcast::SetChargeRecordEnabled(bool enabled) {
  for (const auto& addon : addons) addon->SetChargeRecordEnabled(enabled);
}

void AddonBroadcast::RecordUser() {
  for (const auto& addon : addons) addon->RecordUser();
}

void AddonBroadcast::RecordServer(const std::string& serverName) {
  for (const auto& addon : addons) addon->RecordServer(serverName);
}

void AddonBroadcast::OnRecordPurchaseRequest(const PurchaseReport& report) {
  for (const auto& addon : addons) addon->OnRecordPurchaseRequest(report);
}

void AddonBroadcast::OnRecordPurchaseSuccess(const PurchaseReport& report) {
  for (const auto& addon : addons) addon->OnRecordPurchaseSuccess(report);
}

void AddonBroadcast::OnRecordPurchaseFail(const std::string& orderId,
                                          const std::string& productId) {
  for (const auto& addon : addons) addon->OnRecordPurchaseFail(orderId, productId);
}

void AddonBroadcast::OnRecordPurchaseSuccessOnly(const PurchaseReport& report) {
  for (const auto& addon : addons) addon->OnRecordPurchaseSuccessOnly(report);
}

void AddonBroadcast::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  for (const auto& addon : addons) addon->OnRecordAdEvent(adType, isSuccess);
}

void AddonBroadcast::OnRecordEvent(const std::string& EventName) {
  for (const auto& addon : addons) addon->OnRecordEvent(EventName);
}

void TesserasTrackerMgr::Init() {
  if (std::exchange(isInit, true)) return;
  Owner().name = "TesserasTrackerMgr";
  GetPlugin().Init();
}

AddonBroadcast& TesserasTrackerMgr::GetPlugin() {
  if (!m_AddonBroadcast) {
    m_AddonBroadcast = std::make_unique<AddonBroadcast>();
    m_AddonBroadcast->RegisterAddon<TesserasTrackerTD>();
    m_AddonBroadcast->RegisterAddon<TesserasTrackerTenjin>();
  }
  return *m_AddonBroadcast;
}

void TesserasTrackerMgr::Report(const std::function<void(AddonBroadcast&)>& report) {
  TesserasTrackerMgr& manager = Instance();
  manager.Safely([&] { report(manager.GetPlugin()); });
}

}  // namespace plumtail
