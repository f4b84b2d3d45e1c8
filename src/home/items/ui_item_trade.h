#pragma once

#include <string>
#include <string_view>

#include "core/player/room_item.h"
#include "engine/assets/sprite.h"
#include "ui/window.h"

namespace plumtail {

// Asks whether to trade an item or a room item in for furniture. It answers true only when the
// player has what the trade takes, and not at all when the back key closes it.
class UI_Item_Trade final : public Window {
 public:
  void ShowItemTrade(int itemID, Callback<bool> done);
  void ShowRoomItemTrade(const RoomItemInfo& info, Callback<bool> done);

  void OnClick_ConfirmItem();
  void OnClick_ConfirmRoomItem();

 private:
  struct Terms {
    std::string name;
    SpritePtr icon;
    int count = 0;
    RoomItemInfo gained;
    int gained_count = 0;
    std::string currency;
    int price = 0;

    bool IsFree() const { return currency == "none"; }
  };

  void OnCreate() override;
  void ShowTerms(int owned, Callback<bool> done);
  void Confirm(int owned);

  Callback<bool> ConfirmResultHandler_;
  Terms terms_;
  int itemID_ = 0;
  RoomItemInfo itemInfo_;
};

}  // namespace plumtail
