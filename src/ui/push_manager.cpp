#include "ui/push_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "core/kept_component.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "engine/chance.h"
#include "engine/os/bridge.h"

namespace plumtail {
namespace {

constexpr char kService[] = "NotificationCenter";
constexpr char kDayConsentKey[] = "FCM_Day";
constexpr char kNightConsentKey[] = "FCM_Night";
constexpr int kIdLimit = 1'000'000'000;

// Answers the device's complaint, if it has one. The game goes on without notifications.
std::optional<std::string> TellDevice(std::string_view method,
                                      const Bridge::Arguments& arguments = {}) {
  try {
    Bridge::Get().Call(kService, method, arguments);
    return std::nullopt;
  } catch (const BridgeError& error) {
    return error.what();
  }
}

}  // namespace

PushManager& PushManager::Instance() { return KeptComponent(instance_, "PushManager"); }

std::string PushManager::PushName(Enums::LocalPush kind, int index) {
  return Format("{0}_{1}", NameOf(kind), index);
}

void PushManager::OnCreate() {
  instance_ = *this;
  Owner().KeepAcrossScenes();
}

void PushManager::InitPush(Callback<> callback) {
  LogInfo("InitPush!");
  resultHandlerRemoteNotification_ = callback;
  const auto refusal = TellDevice("RequestAuthorization");
  Log(LogLevel::Info, refusal ? "User declined: " + *refusal : "Authorization granted");
  Call(callback);
}

void PushManager::SetLocalPush(int64_t fireAfterSec, const std::string& subject,
                               const std::string& pushText, const std::string& pushID) {
  if (!MainSystem::Instance().PushEnable) return;
  DeleteLocalPush(pushID);
  const int id = RandomInt(0, kIdLimit);
  const auto complaint = TellDevice("Add", {id, subject, pushText, fireAfterSec});
  Log(LogLevel::Info, complaint.value_or("Notification was successfully scheduled"));
  LogInfo("Set Push ID {}", id);
  MainSystem::SaveLocal_String(pushID, std::to_string(id));
}

void PushManager::DeleteLocalPush(const std::string& pushID) {
  const auto id = TryParseInt(MainSystem::LoadLocal_String(pushID).value_or(""));
  if (!id) return;
  LogInfo("Get Push ID {}", *id);
  TellDevice("RemovePending", {*id});
  MainSystem::DeleteLocal_String(pushID);
}

void PushManager::PushEnable(Enums::FCM time, bool set) {
  const bool is_day = time == Enums::FCM::day;
  Log(LogLevel::Info, Format("PushEnable : {0}, {1}", is_day ? "day" : "night", set));
  if (is_day) Save::SaveBool(kDayConsentKey, set);
  if (time == Enums::FCM::night) Save::SaveBool(kNightConsentKey, set);
}

bool PushManager::HasConsent(Enums::FCM time) {
  return Load::LoadBool(time == Enums::FCM::day ? kDayConsentKey : kNightConsentKey);
}

void PushManager::OnTokenReceived(std::string token) {
  // The token is a secret, so the log only tells that one came.
  LogInfo("PushToken: ");
  pushToken = std::move(token);
  Call(resultHandlerRemoteNotification_);
}

void PushManager::OnMessageReceived(std::string_view from) {
  LogInfo("Received a new message from: {}", from);
}

}  // namespace plumtail
