#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumtail {

// Opens pages in the device's in-app browser. Each scene has its own.
class WebView_Manager final : public Component {
 public:
  // Made on first use in a scene whose layout has none.
  static WebView_Manager& Instance();

  // Whether the ad banner comes back when the browser closes. In a layout: return-banner.
  bool returnBannerState = true;

  // `closed` replaces that of a page which is still open.
  void OpenURL(const std::string& url, Callback<> closed = {});
  // The support page, told who is asking and on what device.
  void ShowContact(Callback<> closed = {});

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;
  void OnCloseBrowser();

  static inline Ref<WebView_Manager> instance_;

  Callback<> resultHandler_;
};

}  // namespace plumtail
