#include "device/in_app_browser.h"

#include "engine/layout/layouts.h"
#include "engine/os/bridge.h"
#include "engine/os/desktop.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace plumtail {

void InAppBrowser::Install() {
  Bridge& bridge = Bridge::Get();
  bridge.Serve("InAppBrowser", "OpenURL", [](const Bridge::Arguments& arguments) {
    Ref<InAppBrowser> browser = FindInScene<InAppBrowser>();
    if (!browser) browser = Instantiate("InAppBrowser")->Add<InAppBrowser>();
    browser->Show(arguments.at(0).Text(), arguments.at(1).Text(), arguments.at(2).Text());
    return BridgeValue();
  });
  // It fetches nothing, so it has nothing to forget.
  bridge.Serve("InAppBrowser", "ClearCache", [](const Bridge::Arguments&) { return BridgeValue(); });
}

void InAppBrowser::OnCreate() {
  OnTap(*this, "ButtonOpenLink", [this] { Desktop::Get().OpenLink(address_); });
  OnTap(*this, "ButtonClose", [this] { Close(); });
}

void InAppBrowser::OnFrame() {
  if (Input::Get().TakeBackKey()) Close();
}

void InAppBrowser::Show(std::string address, std::string title, std::string listener) {
  address_ = std::move(address);
  listener_ = std::move(listener);
  Find<Label>("Title")->SetText(std::move(title));
  Find<Label>("Address")->SetText(address_);
}

void InAppBrowser::Close() {
  Stage::Get().Post(listener_, "OnCloseBrowser", "");
  Destroy();
}

}  // namespace plumtail
