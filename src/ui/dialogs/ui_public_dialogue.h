/*
 * One window class behind several layouts. A Show method fills it and keeps the caller's callback,
 * which runs when DestoryUI takes the window down.
 */
#pragma once

#include <string>

#include "core/player/room_item.h"
#include "engine/assets/sprite.h"
#include "ui/window.h"

namespace plumtail {

// The dialogs that tell something, ask yes or no, name a price or show a received item. Each
// layout holds only the parts that its kind needs.
class UI_Public_Dialogue final : public Window {
 public:
  void ShowDialogue(const std::string& text, Callback<> done);
  void ShowConfirm(const std::string& text, Callback<bool> done);
  void ShowConfirm(const std::string& text, const std::string& confirm, const std::string& cancel,
                   Callback<bool> done);
  void ShowPriceConfirm(const std::string& currency, const std::string& price,
                        const std::string& title, const std::string& text, Callback<bool> done);
  // Needs a layout with the "Extention" node, both images and a second text, besides the parts of
  // a price question.
  void ShowExtentionPicture(SpritePtr preview, SpritePtr icon, const std::string& currency,
                            const std::string& price, const std::string& title,
                            const std::string& text1, const std::string& text2,
                            Callback<bool> done);
  void ShowResultItem(const std::string& text, SpritePtr sprite, bool showRareFx, Callback<> done);
  void ShowResultItem(const std::string& text, const RoomItemInfo& item, Callback<> done);
  // Also the last part of ShowResultItem for room items, after that has chosen the button panel.
  void ShowResultItemToast(const std::string& text, const RoomItemInfo& item, Callback<> done);

  // 1 is yes.
  void OnClick_Confirm(int value);
  void OnClick_InstallRoomItem();
  // The one place where the callbacks are called, whether a button or the timer ended the dialog.
  void DestoryUI() override;

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;
  void SetText(std::string_view label, const std::string& text);
  void SetPrice(const std::string& currency, const std::string& price);
  void ShowItem(const std::string& text, SpritePtr sprite, bool showRareFx, Callback<> done);
  void ResultItem(bool showRareFx);
  void ShowFxObject();

  // Set by the dialogs that only tell something; questions use the one below.
  Callback<> ResultHandler_;
  Callback<bool> ConfirmResultHandler_;
  bool isAutoClose_ = false;
  // Set only when a room item is shown, so the install button has a meaning only then.
  RoomItemInfo resultRoomItemInfo_;
  // Starts as no, which is what a question reports if it closes unanswered.
  int confirmValue_ = 0;
};

}  // namespace plumtail
