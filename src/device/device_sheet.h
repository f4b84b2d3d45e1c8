#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumtail {

// Something that the phone shows over the game, whatever its scene. "ButtonClose" and the back key
// dismiss it.
class DeviceSheet : public Component {
 public:
  static Ref<DeviceSheet> Open(std::string_view layout);

  Callback<> on_dismiss;

  void SetText(std::string_view label, std::string text);
  // Closes it without dismissing it.
  void CloseOnTap(std::string_view button, Callback<> then);

 protected:
  void OnCreate() override;
};

// Alerts are the same whichever service asks for one.
void ShowDeviceAlert(const std::string& title, const std::string& text);

}  // namespace plumtail
