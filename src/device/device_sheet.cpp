#include "device/device_sheet.h"

#include "engine/layout/layouts.h"
#include "engine/scene/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace plumtail {

Ref<DeviceSheet> DeviceSheet::Open(std::string_view layout) {
  return Instantiate(layout)->Add<DeviceSheet>();
}

void DeviceSheet::OnCreate() {
  Owner().KeepAcrossScenes();
  const auto dismiss = [this] {
    Destroy();
    Call(on_dismiss);
  };
  OnTap(*this, "ButtonClose", dismiss);
  Handle("OnBackKey", dismiss);
  Input::Get().ClaimBackKey(Owner());
}

void DeviceSheet::SetText(std::string_view label, std::string text) {
  Find<Label>(label)->SetText(std::move(text));
}

void DeviceSheet::CloseOnTap(std::string_view button, Callback<> then) {
  OnTap(*this, button, [this, then] {
    Destroy();
    Call(then);
  });
}

void ShowDeviceAlert(const std::string& title, const std::string& text) {
  const Ref<DeviceSheet> alert = DeviceSheet::Open("DeviceAlert");
  alert->SetText("Title", title);
  alert->SetText("Message", text);
}

}  // namespace plumtail
