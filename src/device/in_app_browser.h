#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumtail {

// Stands in for a phone's in-app browser, as "InAppBrowser" on the bridge. It shows the page's
// address, and hands it to the desktop's browser on request.
//
// OpenURL(address, title, listener) sends "OnCloseBrowser" to the node `listener` when it closes.
class InAppBrowser final : public Component {
 public:
  static void Install();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Show(std::string address, std::string title, std::string listener);
  void Close();

  std::string address_;
  std::string listener_;
};

}  // namespace plumtail
