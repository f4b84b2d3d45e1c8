#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

// Explains why the game would like to read the device's storage, and then asks for that. Its layout
// gives four texts, joined by "|", in each of info-korean, info-japanese and info-english.
class UI_PermissionCheck final : public Component {
 public:
  static bool CheckPermissions();

  // Calls back whatever the player answers, and at once when there is nothing to ask.
  void ShowPermissionInfo(Callback<> done);

 private:
  using Texts = std::vector<std::string>;

  void Configure(const LayoutElement& element) override;
  void OnCreate() override;
  const Texts& TextsForDevice() const;
  void OnClick_Next();
  void OnGranted();
  void OnDenied(bool for_good);
  void OnClick_CloseDialogue();

  Texts info_Korean_;
  Texts info_English_;
  Texts info_Japanese_;
  Callback<> resultHandler_;
};

}  // namespace plumtail
