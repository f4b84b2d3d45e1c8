#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

// One frame in the picker: in use, free to choose, or locked behind a condition.
class UI_TownFrameSlot final : public Component {
 public:
  // `chosen` gets the id when the player picks this frame.
  void InitSlot(const std::string& frameID, Callback<std::string> chosen);
  void OnClick_SetFrameID();

 private:
  void OnCreate() override;

  Callback<std::string> resultHandler_;
  std::string frameID_;
  bool isOpen_ = false;
  bool isAleadySet_ = false;
};

// Lets the player choose the frame at both ends of the home map.
class UI_TownFrameList final : public Window {
 public:
  // `closed` runs when the window closes.
  void ShowTownFrameList(Callback<> closed);
  void UpdatePanel();
  void OnSetFrameID(const std::string& id);
  void DestoryUI() override;

 private:
  void OnCreate() override;

  Callback<> resultHandler_;
};

}  // namespace plumtail
