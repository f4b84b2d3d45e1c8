#pragma once

#include <string>
#include <vector>

#include "sdk/publisher/host.h"
#include "sdk/publisher/promotion/ads_endpoint.h"

namespace plumtail {

// One recommended game: a picture that opens a link.
class GViewButton final : public Component {
 public:
  static constexpr int BaseWidth = 800;

  bool IsClickable = false;

  // The tile is BaseWidth wide, in the picture's shape; its layout scales it to the panel.
  void SetWebData(SpritePtr tex, std::string clickUrl);
  // Shows the tile once its picture has arrived.
  void HttpFetch(const WebAdInfo::AdItem& item);

 private:
  void OnCreate() override;
  void OnPointerClick();

  std::string pUrl;
  double lastTime = 0;
};

// The publisher's panel of recommended games. It appears once their list has arrived, counts down
// and closes itself.
class SimpleWebview final : public Component {
 public:
  // `onClose` runs once, also when nothing could be shown.
  static void ShowWebviewInformation(std::string_view packageName, std::string_view channelName,
                                     HostPlatform platform, Callback<> onClose);
  static void ShowWebviewInformation(const std::string& url, Callback<> onClose);

  // For trying the panel out, with a query of its own.
  static void ShowTestWebview();
  static void openHPLink(const std::string& url);
  static bool IsLandscape() { return Host::IsLandscape(); }
  // "android" on Android, else "ios".
  static std::string GetRuntimePlatform();

  // Of the list that is shown.
  std::string Url;

  void SetOnCloseListener(Callback<> action) { onCloseEvent = std::move(action); }
  void ShowWebview(const std::string& url);
  void OnCloseButton_Clicked();

 private:
  void OnCreate() override;
  bool AddTiles(const std::string& answer);
  Routine Show();
  void GiveUp(std::string_view reason, const std::string& url);

  Ref<Node> WebviewCanvas;
  Ref<Node> ItemContents;
  std::vector<Ref<GViewButton>> viewButtons;
  Callback<> onCloseEvent;
  bool isClickable = false;
  bool isClicked = false;
};

}  // namespace plumtail
