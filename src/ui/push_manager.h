#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace plumtail {

// Local notifications, each known by a name, and the player's consent to pushed ones.
class PushManager final : public Component {
 public:
  // The one that a scene brought, else made on first use. It is kept across scenes.
  static PushManager& Instance();

  // "TripPicture_0"
  static std::string PushName(Enums::LocalPush kind, int index);

  // Asks for permission, and calls back at once.
  void InitPush(Callback<> callback);

  // Replaces the notification of that name. Does nothing while notifications are switched off.
  void SetLocalPush(int64_t fireAfterSec, const std::string& subject, const std::string& pushText,
                    const std::string& pushID);
  void DeleteLocalPush(const std::string& pushID);

  // Stores a consent under "FCM_Day" or "FCM_Night".
  void PushEnable(Enums::FCM time, bool set);
  static bool HasConsent(Enums::FCM time);

  // The events of a push-messaging service.
  void OnTokenReceived(std::string token);
  void OnMessageReceived(std::string_view from);

  std::string pushToken;

 private:
  void OnCreate() override;

  static inline Ref<PushManager> instance_;

  Callback<> resultHandlerRemoteNotification_;
};

}  // namespace plumtail
