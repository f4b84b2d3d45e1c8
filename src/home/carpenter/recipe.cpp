/*
 * Turns a recipe row into its result and its materials. MaterialAt reads one place,
 * MaterialPlacesOf collects the filled ones, and MaterialsOf merges those by piece, so that stock
 * can be compared with the whole need.
 */
#include "home/carpenter/recipe.h"

#include <algorithm>

#include "base/format.h"
#include "home/items/item_display.h"

namespace plumtail {

RoomItemInfo ResultOf(const Row& recipe) {
  return {RoomItemType::ITEM, recipe.Int("room_item_id")};
}

std::optional<RecipeMaterial> MaterialAt(const Row& recipe, int place) {
  // Places count from 0 but the columns from 1, so place 0 reads "room_item_id_1".
  const int id = recipe.Int(Format("room_item_id_{0}", place + 1));
  if (id < 1) return {};
  return RecipeMaterial{{RoomItemType::ITEM, id},
                        recipe.Int(Format("room_item_count_{0}", place + 1))};
}

std::vector<RecipeMaterial> MaterialPlacesOf(const Row& recipe) {
  std::vector<RecipeMaterial> places;
  for (int place = 0; place < kMaterialPlaces; ++place) {
    if (const std::optional<RecipeMaterial> material = MaterialAt(recipe, place)) {
      places.push_back(*material);
    }
  }
  return places;
}

std::vector<RecipeMaterial> MaterialsOf(const Row& recipe) {
  std::vector<RecipeMaterial> materials;
  for (const RecipeMaterial& material : MaterialPlacesOf(recipe)) {
    const auto earlier = std::ranges::find(materials, material.piece.Id,
                                           [](const RecipeMaterial& m) { return m.piece.Id; });
    if (earlier == materials.end()) {
      materials.push_back(material);
    } else {
      // Places that ask for 2 and 3 of the same piece become one entry that needs 5.
      earlier->needed += material.needed;
    }
  }
  return materials;
}

// The need is the merged one: with places of 2 and 3, a stock of 4 fails for both. A piece that
// the recipe does not name gives true.
bool HasMaterial(const Row& recipe, const RoomItemInfo& piece) {
  return std::ranges::none_of(MaterialsOf(recipe), [&](const RecipeMaterial& material) {
    return material.piece.Id == piece.Id && UnplacedCount(piece) < material.needed;
  });
}

}  // namespace plumtail
