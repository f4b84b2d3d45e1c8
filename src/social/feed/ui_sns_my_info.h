#pragma once

#include <string>
#include <string_view>

#include "ui/window.h"

namespace plumtail {

// The player's profile: the cat's name, the town frame, and what has been collected so far.
class UI_SNS_MyInfo final : public Window {
 public:
  // With `reOpenSNS`, closing it goes back to the feed.
  void StartMyInfo(bool reOpenSNS);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void UpdateMyProfile();
  void ShowStatistics();

  void OnClick_ChangeNickname();
  void ChangeNickname(const std::string& nickname);
  void OnClick_ChangeTownFrame();
  static void OnClick_ShowEventList();
  // "Collection" or "CollectionSpecial".
  static void OnClick_OpenCollection(std::string_view menu);

  bool reOpenSNS_ = false;
};

}  // namespace plumtail
