#pragma once

#include <string_view>

#include "ui/window.h"

namespace plumtail {

// The options. A change takes effect at once, and is saved when the window is left, by any way.
class UI_Option final : public Window {
 public:
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnQuit() override;

  static void OnChange_BGM(float value);
  static void OnChange_SE(float value);
  static void OnChange_Push(bool on);
  static void OnChange_PushDay(bool on);
  static void OnChange_PushNight(bool on);
  static void OnChange_MyRoomToggle(bool on);
  static void OnClick_OptionButton(std::string_view type);
  static void OnChangeLanguage(const std::string& selectLang);
  static void OnClick_CopySerialNumber();
};

}  // namespace plumtail
