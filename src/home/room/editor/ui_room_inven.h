#pragma once

#include "core/player/room_item.h"
#include "home/room/editor/editor_panel.h"

namespace plumtail {

class ScrollView;

// One row of the storage: an item and how many of it are not placed.
class RoomInvenSlot final : public Component {
 public:
  RoomItemInfo Info;

  void Init(RoomItemType type, int id, Callback<RoomItemInfo> onOnClickSell,
            Callback<RoomItemInfo> onOnClickInstall);
  // Hides the row when none is left.
  void Refresh();

  void OnClick_Sell();
  void OnClick_Install();

 private:
  void OnCreate() override;
  void SetInfo();

  Callback<RoomItemInfo> onOnClickSell_;
  Callback<RoomItemInfo> onOnClickInstall_;
};

// The storage: the furniture, wall papers and floorings that are not in the room.
class UI_RoomInven final : public EditorPanel {
 public:
  void Show() override;
  void Refresh();
  void SellSlot(const RoomItemInfo& info);
  void InstallSlot(RoomItemInfo info);
  void OnClick_Category(RoomItemType type);

 private:
  void OnCreate() override;

  Ref<ScrollView> Scroll_;
  RoomItemType currentType_ = RoomItemType::ITEM;
};

}  // namespace plumtail
