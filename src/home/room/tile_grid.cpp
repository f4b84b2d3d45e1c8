/*
 * Lays out the floor's diamonds, finds tiles, tests whether a footprint is free and settles the
 * drawing depths of neighbouring pieces. The order of the children fixes everything: it gives each
 * tile its index, and from that its position and its place in the lookup. TileEditor has to place
 * the children before Init, which copies their centres. The fit test and the depth sort both read
 * Tile::Item, which this code does not write.
 */
#include "home/room/tile_grid.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/button.h"
#include "home/room/item.h"

namespace plumtail {
namespace {

constexpr float kFarthestTile = 10000;

// Tiles are numbered along x first. With a side of 8, index 19 would be (3, 2), and
// GetTileByPosition turns that back into 2 * 8 + 3 = 19.
Point PositionOf(int index) { return {index % TileEditor::X, index / TileEditor::X}; }

}  // namespace

void TileEditor::OnCreate() {
  int index = 0;
  for (const Ref<Node>& tile : Owner().Children()) {
    const auto [x, y] = PositionOf(index++);
    // Tile (2, 1), for example, lands at (0, 216) + (-72, -108) = (-72, 108).
    tile->SetPosition(Vec2(0, yOffset) + Step(x, y));
    tile->name = Format("{0}_{1}", x, y);
  }
}

void Tile::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick(); });
}

std::vector<Ref<Tile>> Tile::GetNeighboringTiles(Size size) const {
  if (!Parent) return {};
  return Parent->GetNeighboringTiles(*this, size);
}

void Tile::ShowTile(bool active) { Find("Overlay")->SetActive(active); }

void Tile::OnClick() {
  if (Item) Item->OnClick();
}

void TileParent::Init() {
  // RoomView::Build calls this on each rebuild, so the list starts empty and the numbering starts
  // again from 0.
  tiles_.clear();
  for (const Ref<Node>& child : Owner().Children()) {
    const Ref<Tile> tile = child->Require<Tile>();
    tile->Index = static_cast<int>(tiles_.size());
    tile->Parent = *this;
    tile->Position = PositionOf(tile->Index);
    tile->Vector = child->Position();
    tiles_.push_back(tile);
  }
}

Ref<Tile> TileParent::GetNearestPosition(Vec2 position) const {
  Ref<Tile> nearest;
  float shortest = kFarthestTile;
  for (const Ref<Tile>& tile : tiles_) {
    const float distance = glm::distance(tile->Vector, position);
    // Of two tiles equally near, the one with the lower index wins.
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = tile;
  }
  return nearest;
}

Ref<Tile> TileParent::GetTileUnder(Vec2 position) const {
  const auto under = std::ranges::find_if(tiles_, [position](const Ref<Tile>& tile) {
    const Vec2 away = glm::abs(position - tile->Vector);
    // The inside of a diamond: a point (36, 9) from the centre gives 0.5 + 0.25 and is in, while
    // (36, 18) gives exactly 1. Such a point on an edge belongs to neither neighbour.
    return away.x / TileEditor::width + away.y / TileEditor::height < 1;
  });
  return under == tiles_.end() ? nullptr : *under;
}

std::vector<Ref<Tile>> TileParent::GetNeighboringTiles(const Tile& tile, Size size) const {
  const auto [x, y] = tile.Position;
  std::vector<Ref<Tile>> footprint;
  // The second half of each condition stops at the room's edge: a 3 by 1 piece anchored at (1, 4)
  // gets (1, 4) and (0, 4) and no third tile.
  for (int i = 0; i < size.X && i <= x; ++i) {
    for (int j = 0; j < size.Y && j <= y; ++j) footprint.push_back(GetTileByPosition(x - i, y - j));
  }
  return footprint;
}

bool TileParent::CanInstall(const Item& item, const Tile& tile) const {
  const Size size = item.Size();
  const std::vector<Ref<Tile>> footprint = GetNeighboringTiles(tile, size);
  // The piece's own tiles count as free, so it may be put down overlapping the place it holds.
  const auto is_free = [&](const Ref<Tile>& cell) { return !cell->Item || &*cell->Item == &item; };
  // The count is compared with the full size, so a footprint cut short by the edge fails even when
  // all its tiles are free: 2 is not 3.
  return std::ranges::count_if(footprint, is_free) == size.X * size.Y;
}

void TileParent::ToggleTiles(bool active) {
  for (const Ref<Tile>& tile : tiles_) tile->ShowTile(active);
}

void TileParent::SortItemsDepth() {
  for (const Ref<Tile>& tile : tiles_) {
    const auto [x, y] = tile->Position;
    // Without this check, x + 1 at the edge would index the first tile of the next row. Both
    // neighbours have a higher index, so a raise made here is already in place when their own turn
    // comes.
    if (x + 1 < TileEditor::X) CompareOrder(*tile, GetTileByPosition(x + 1, y));
    if (y + 1 < TileEditor::Y) CompareOrder(*tile, GetTileByPosition(x, y + 1));
  }
}

void TileParent::CompareOrder(const Tile& origin, const Tile& compare) {
  if (!origin.Item || !compare.Item || origin.Item == compare.Item) return;
  if (origin.Item->Order < compare.Item->Order) return;
  // The nearer piece has to end up above the farther one. With the farther at 9 and the nearer at
  // 7 whose FureOrder is 7, the nearer rises to 16.
  compare.Item->Order = origin.Item->Order + compare.Item->FureOrder();
  origin.Item->SortItemCompare();
  compare.Item->SortItemCompare();
}

}  // namespace plumtail
