/*
 * Builds the player's placed furniture and files each piece under a depth group or in the front
 * layer. A new piece starts in the front layer, OrderItem moves it to the group for its depth, and
 * MoveFrontItem brings it back. Calls that act on all resting pieces go through RestingItems,
 * which takes the last child to be the front layer, so that layer has to exist and stay last.
 */
#include "home/room/item_parent.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/player/room_cat_inventory.h"
#include "core/player/room_item_inventory.h"
#include "engine/layout/layouts.h"
#include "home/room/item.h"
#include "home/room/tile_grid.h"

namespace plumtail {

Item& ItemObjectPool::Get(std::string_view layout, Node& parent) {
  return *Instantiate<Item>(layout, parent);
}

void ItemObjectPool::Add(Item& item) {
  item.LeaveTiles();
  item.Destroy();
}

Item& ItemParent::NewItem() {
  Item& item = ItemObjectPool::Get("RoomPiece", FrontLayer());
  item.Parent = *this;
  return item;
}

void ItemParent::InitMap(const Callback<Item&>& onClickItem) {
  for (const RoomItemData& data : RoomItemInventory::OnMap()) {
    // This check comes before the lookup, because GetTileByPosition throws for an index past the
    // last tile.
    if (!data.FitsRoom()) continue;
    const auto [x, y] = data.GetPosition();
    const Tile& tile = Tiles->GetTileByPosition(x, y);
    Item& item = NewItem();
    item.Init(RoomItemType::ITEM, data, tile, onClickItem);
    item.Install(tile);
  }
}

Item& ItemParent::CreateItem(int id, Callback<Item&> onClickItem) {
  const Tile& middle = Tiles->GetTileByPosition(TileEditor::X / 2, TileEditor::Y / 2);
  Item& item = NewItem();
  item.Init(RoomItemType::ITEM, id, middle, std::move(onClickItem));
  return item;
}

void ItemParent::GatherItemPool() {
  // The front layer is included here, unlike in RestingItems, so a carried piece is discarded too.
  // The emptied groups stay and are used again by OrderItem.
  for (const Ref<Node>& group : Owner().Children()) {
    for (const Ref<Node>& piece : group->Children()) ItemObjectPool::Add(*piece->Require<Item>());
  }
}

// The groups share the grid's origin, so a piece keeps its place whichever of them holds it.
void ItemParent::MoveFrontItem(Item& item) { item.Owner().SetParent(FrontLayer()); }

void ItemParent::OrderItem(Item& item, int depth) {
  const std::string name = std::to_string(depth);
  // A group is found by its depth written as text, so depth 12 is the child "12", and it is made
  // the first time a piece needs it.
  Ref<Node> group = Owner().TryFind(name);
  if (!group) {
    group = Owner().AddChild(name);
    AlignChildren(*group);
  }
  item.Owner().SetParent(*group);
}

// The number of children with a lower depth is the new group's place: with groups 2, 5 and 9, a
// new 7 has two below it and goes to index 2, between 5 and 9. The front layer is counted by the
// same test, so its name must not parse to less than a depth in use.
void ItemParent::AlignChildren(Node& child) {
  const int depth = ParseInt(child.name);
  const auto is_behind = [depth](const Ref<Node>& group) { return ParseInt(group->name) < depth; };
  child.SetSiblingIndex(static_cast<int>(std::ranges::count_if(Owner().Children(), is_behind)));
}

std::vector<Ref<Item>> ItemParent::RestingItems() const {
  std::vector<Ref<Node>> groups = Owner().Children();
  // Drops the front layer from this copy of the list; the scene itself is unchanged.
  groups.pop_back();
  std::vector<Ref<Item>> items;
  for (const Ref<Node>& group : groups) {
    for (const Ref<Node>& piece : group->Children()) items.push_back(piece->Require<Item>());
  }
  return items;
}

void ItemParent::CreateCatPoints() {
  RoomCatInventory::ClearCatPoints();
  for (const Ref<Item>& item : RestingItems()) item->CreateCatPoints(InTown);
}

void ItemParent::ToggleItems(bool active) {
  for (const Ref<Item>& item : RestingItems()) item->ShowItem(active);
}

void ItemParent::ToggleItemEvents(bool active) {
  for (const Ref<Item>& item : RestingItems()) item->ActiveEvent(active);
}

}  // namespace plumtail
