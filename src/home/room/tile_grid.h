#pragma once

#include <vector>

#include "core/player/room_item.h"
#include "engine/scene/component.h"

namespace plumtail {

class Item;
class TileParent;

// The geometry of the room's floor. It lays its children out as a grid of diamonds, with (0, 0) at
// the far corner, x running to the lower left and y to the lower right.
class TileEditor final : public Component {
 public:
  // Half a diamond.
  static constexpr float width = 72;
  static constexpr float height = 36;
  // Of the centre of tile (0, 0).
  static constexpr float yOffset = 216;
  static constexpr int X = kRoomSide;
  static constexpr int Y = kRoomSide;

  // The way from a tile to the one that many steps further in x and y.
  static Vec2 Step(int x, int y) { return Vec2(y - x, -x - y) * Vec2(width, height); }

 private:
  void OnCreate() override;
};

// One diamond of the floor. Its node is active exactly while a piece rests on it.
class Tile final : public Component {
 public:
  Ref<TileParent> Parent;
  // Its centre in the grid.
  Vec2 Vector{};
  Point Position;
  int Index = 0;
  Ref<plumtail::Item> Item;

  // The footprint of a piece anchored here.
  std::vector<Ref<Tile>> GetNeighboringTiles(Size size) const;
  void ItemIsOn(bool on) { SetActive(on); }
  void ShowTile(bool active);
  void OnClick();

 private:
  void OnCreate() override;
};

// The grid: finds tiles, decides what fits where and orders the pieces in depth.
class TileParent final : public Component {
 public:
  void Init();

  // Points are in the grid's own space. Empty for one that is very far away.
  Ref<Tile> GetNearestPosition(Vec2 position) const;
  // Empty for a point off the floor.
  Ref<Tile> GetTileUnder(Vec2 position) const;
  Tile& GetTileByPosition(int x, int y) const { return *tiles_.at(y * TileEditor::X + x); }

  // A footprint reaches from its anchor, which comes first, towards the far corner. What would
  // stick out of the room is left out.
  std::vector<Ref<Tile>> GetNeighboringTiles(const Tile& tile, Size size) const;
  bool CanInstall(const Item& item, const Tile& tile) const;

  void ToggleTiles(bool active);

  // Raises each piece above its neighbours on the far side, which a long piece needs.
  void SortItemsDepth();
  static void CompareOrder(const Tile& origin, const Tile& compare);

 private:
  std::vector<Ref<Tile>> tiles_;
};

}  // namespace plumtail
