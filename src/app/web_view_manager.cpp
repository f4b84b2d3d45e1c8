/*
 * Opens pages through the bridge and cleans up once the browser reports that it has closed.
 * OpenURL removes the ad banner, keeps the callback and passes on this node's name; the
 * "OnCloseBrowser" message leads to OnCloseBrowser, which restores the banner if wanted and runs
 * the callback.
 */
#include "app/web_view_manager.h"

#include "base/format.h"
#include "base/http.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "engine/layout/layout_element.h"
#include "engine/os/bridge.h"
#include "engine/os/desktop.h"
#include "engine/scene/stage.h"
#include "sdk/money/game_ad_manager.h"
#include "sdk/publisher/game_consts.h"

namespace plumtail {
namespace {

constexpr char kBrowser[] = "InAppBrowser";
constexpr SettingId kContactPage{"contact_us"};

}  // namespace

WebView_Manager& WebView_Manager::Instance() {
  // OnCreate sets instance_, so a manager made by a layout is found here too.
  if (!instance_) CreateNode("WebView_Manager")->Add<WebView_Manager>();
  return *instance_;
}

void WebView_Manager::Configure(const LayoutElement& element) {
  returnBannerState = element.Flag("return-banner", true);
}

void WebView_Manager::OnCreate() {
  instance_ = *this;
  Handle("OnCloseBrowser", [this] { OnCloseBrowser(); });
}

void WebView_Manager::OpenURL(const std::string& url, Callback<> closed) {
  GameAdManager::Instance().RemoveBanner();
  resultHandler_ = std::move(closed);
  Bridge::Get().Call(kBrowser, "OpenURL", {url, GameConsts::kDisplayName, Owner().name});
}

void WebView_Manager::ShowContact(Callback<> closed) {
  const MainSystem& main = MainSystem::Instance();
  const std::string device = Format("{0}[{1}]", Desktop::SystemName(), Desktop::Model());
  // The setting is a pattern filled with the serial, the device as "system[model]" and the client
  // version, in that order.
  OpenURL(Format(SettingText(kContactPage), main.Info.ServiceSerial, EscapeForUrl(device),
                 EscapeForUrl(main.ClientVersionString)),
          std::move(closed));
}

void WebView_Manager::OnCloseBrowser() {
  Bridge::Get().Call(kBrowser, "ClearCache");
  if (returnBannerState) GameAdManager::Instance().ShowBanner();
  // The handler is emptied before it runs, so a second close message does not repeat it, and a
  // callback that opens another page can set its own.
  Call(std::exchange(resultHandler_, {}));
}

}  // namespace plumtail
