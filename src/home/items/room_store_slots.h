#pragma once

#include "core/player/room_item.h"
#include "engine/scene/component.h"

namespace plumtail {

// One piece in the room store's list.
class RoomStoreSlot final : public Component {
 public:
  RoomItemInfo Info;

  void Init(RoomItemType type, int id, Callback<RoomItemInfo> onOnClickBuy);
  void SetInfo();
  // Rewrites the owned count.
  void Refresh();
  void OnClick_Buy();

 private:
  void OnCreate() override;

  Callback<RoomItemInfo> onOnClickBuy_;
};

// One set in the room store's list of sets.
class RoomStoreSetSlot final : public Component {
 public:
  void Init(int id, Callback<int> onClick);
  void OnClick();

 private:
  void OnCreate() override;

  int id_ = 0;
  Callback<int> onOnClick_;
};

}  // namespace plumtail
