#pragma once

#include <optional>
#include <string>

#include "core/player/room_item.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumtail {

// How a reward is shown to the player.
struct RewardLook {
  std::string name;
  SpritePtr icon;
  bool is_rare = false;
  // For furniture, wall paper and flooring.
  std::optional<RoomItemInfo> room_item;

  // None for a film, an unknown type, or an item that the tables lack.
  static std::optional<RewardLook> Of(RewardTypes type, int id);
};

// The result popup for a reward; for a room item, the one that offers to install it.
void OpenResult(const std::string& text, const RewardLook& look, Callback<> closed = {});

}  // namespace plumtail
