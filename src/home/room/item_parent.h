#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

class Item;
class TileParent;

// Makes and discards pieces. Building one is cheap, so none is reused.
class ItemObjectPool {
 public:
  ItemObjectPool() = delete;

  static Item& Get(std::string_view layout, Node& parent);
  // Its tiles are free at once.
  static void Add(Item& item);
};

// The room's furniture. Its children are depth groups, each named by its order, the lowest first;
// the last child is the front layer, which holds the piece that is being carried.
class ItemParent final : public Component {
 public:
  Ref<TileParent> Tiles;
  // The room is the one in the house on the map.
  bool InTown = false;

  // Builds and installs the player's placed furniture.
  void InitMap(const Callback<Item&>& onClickItem = {});
  // A piece in the middle of the room, not yet installed.
  Item& CreateItem(int id, Callback<Item&> onClickItem);
  // Discards every piece.
  void GatherItemPool();

  void MoveFrontItem(Item& item);
  void OrderItem(Item& item, int depth);

  // These leave out the piece that is being carried.
  void CreateCatPoints();
  void ToggleItems(bool active);
  void ToggleItemEvents(bool active);
  // In drawing order.
  std::vector<Ref<Item>> RestingItems() const;

 private:
  Item& NewItem();
  Node& FrontLayer() const { return *Owner().Children().back(); }
  void AlignChildren(Node& child);
};

}  // namespace plumtail
