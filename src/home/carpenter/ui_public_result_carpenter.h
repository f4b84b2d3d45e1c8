#pragma once

#include <string>

#include "core/player/room_item.h"
#include "ui/window.h"

namespace plumtail {

// The carpenter at work: a cloud of sawdust, then the new piece, then the words and the buttons.
// The back key is locked until the buttons are there.
class UI_Public_ResultCarpenter final : public Window {
 public:
  void ShowResultItem(const std::string& text, const RoomItemInfo& info, bool isRandom,
                      Callback<> done);

  void OnClick_Skip();
  void OnClick_InstallRoomItem();
  void OnClick_RandomCreate();
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void ShowCarpenter();
  void RevealPiece();
  void RevealButtons();

  Callback<> ResultHandler_;
  RoomItemInfo resultRoomItemInfo_;
  TaskHandle crafting_;
  int seID_ = -1;
};

}  // namespace plumtail
