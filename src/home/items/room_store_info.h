#pragma once

#include <string>

#include "core/player/room_item.h"
#include "ui/window.h"

namespace plumtail {

// Asks whether to buy a room item. It answers 1 once the player has agreed and can have it, else 0.
class RoomStoreInfo final : public Window {
 public:
  void ShowBuyItem(const RoomItemInfo& info, const std::string& msg, Callback<int> done);

  void OnClick_Confirm();
  void OnClick_Detail();
  void OnClick_PreviewItem();
  void DestoryUI() override;

 private:
  void OnCreate() override;

  Callback<int> ConfirmResultHandler_;
  RoomItemInfo roomItemInfo_;
  int resultConfirm_ = 0;
};

}  // namespace plumtail
