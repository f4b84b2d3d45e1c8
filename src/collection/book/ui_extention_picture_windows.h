#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "ui/window.h"

namespace plumtail {

// Announces the friend who was met on the trip. It can be closed once its message is typed out.
class UI_ExtentionPictureFX final : public Component {
 public:
  void ShowExtentionFx(SpritePtr icon, std::string message, Callback<> done, Callback<> unlock);
  void OnClick_Close();

 private:
  void OnCreate() override;
  void TypeMessage();

  Callback<> resultHandler_;
  Callback<> resultHandlerInterfaceManager_;
  std::string showText_;
  bool isCompletFx_ = false;
};

// The friend's offer, with the time that is left. It closes by itself when the trip ends.
class UI_ExtentionPictureInfo final : public Window {
 public:
  struct Offer {
    SpritePtr preview;
    SpritePtr icon;
    std::string currency;
    std::string price;
    std::string title;
    std::string text1;
    std::string text2;
  };

  // Asks whether to buy. Closing it in any other way than by the yes button answers no.
  void ShowExtentionPictureConfirm(const Offer& offer, Callback<bool> done);
  // Shows an offer that is bought already.
  void ShowExtentionPictureInfo(const Offer& offer, Callback<> done);

  void OnClick_Confirm(int value);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void Show(const Offer& offer, bool is_bought);
  Routine CountDown();

  Callback<> ResultHandler_;
  Callback<bool> ConfirmResultHandler_;
  int confirmValue_ = 0;
};

}  // namespace plumtail
