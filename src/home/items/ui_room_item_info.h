#pragma once

#include "core/player/room_item.h"
#include "ui/window.h"

namespace plumtail {

// Shows a room item that lies in storage, and sells it, trades it in or hands it over for placing.
class UI_RoomItemInfo final : public Window {
 public:
  // Exactly one of the handlers runs, when the window closes.
  void ShowRoomItemInfo(const RoomItemInfo& info, Callback<> done, Callback<RoomItemInfo> install);

  void OnClick_Sell();
  void OnClick_Trade();
  void OnClick_Install();
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void Sell(int count);
  void OnSold();
  void ShowWhatIsLeft();

  Callback<> resultHandler_;
  Callback<RoomItemInfo> installHandler_;
  RoomItemInfo itemInfo_;
};

// The large view of a room item.
class UI_RoomItemDetail final : public Window {
 public:
  void ShowDetail(const RoomItemInfo& info);

 private:
  void OnCreate() override;
};

}  // namespace plumtail
