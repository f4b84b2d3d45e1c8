#pragma once

#include <optional>
#include <vector>

#include "core/player/room_item.h"

// Reading a row of the table "room_recipe".
namespace plumtail {

inline constexpr char kRecipeTable[] = "room_recipe";
inline constexpr int kMaterialPlaces = 3;

struct RecipeMaterial {
  RoomItemInfo piece;
  int needed = 0;
};

RoomItemInfo ResultOf(const Row& recipe);

// Places count from 0. None for an empty one.
std::optional<RecipeMaterial> MaterialAt(const Row& recipe, int place);

// Each place that names a material, in order.
std::vector<RecipeMaterial> MaterialPlacesOf(const Row& recipe);
// Each material once, with the sum of its places.
std::vector<RecipeMaterial> MaterialsOf(const Row& recipe);

// Whether the player's stock covers every place that names the material.
bool HasMaterial(const Row& recipe, const RoomItemInfo& piece);

}  // namespace plumtail
