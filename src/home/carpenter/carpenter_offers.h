#pragma once

#include <string>

#include "core/player/room_item.h"
#include "engine/scene/component.h"

// What the carpenter offers, wherever he is met.
namespace plumtail {

// The free present, one for each cool-down.
struct CarpenterPresent {
  // As the settings describe it.
  CarpenterPresent();

  RoomItemInfo piece;
  int count = 0;

  static bool IsDue();
  // "x5"
  std::string CountText() const;
  // Asks the server for it behind the cover. When it has come it is shown, the next wait starts,
  // and `taken` runs.
  void Take(Callback<> taken) const;
};

// What one random creation uses up.
struct RandomRecipe {
  // As the settings describe it.
  RandomRecipe();

  RoomItemInfo material;
  int count = 0;

  // True when the player has the material. Otherwise it tells them so.
  bool HasMaterialOrAlert() const;
  // Fills the kit's <material-stock> below `root`.
  void ShowStock(const Node& root) const;
};

// Shows the crafting scene for one piece that the server has just granted.
void ShowCreation(const RoomItemInfo& piece, bool isRandom, Callback<> closed = {});

}  // namespace plumtail
