/*
 * Builds the carried piece's footprint from one cell per tile and repaints each cell every frame
 * by looking up the floor tile beneath it. The cells find that tile by position, so nobody has to
 * tell them that the piece has moved.
 */
#include "home/room/item_grid.h"

#include "engine/layout/layouts.h"
#include "engine/widgets/image.h"
#include "home/room/tile_grid.h"

namespace plumtail {

void ItemGrid::Init(Size size, TileParent& floor) {
  for (int x = 0; x < size.X; ++x) {
    for (int y = 0; y < size.Y; ++y) {
      const Ref<ItemGridCell> cell = Instantiate<ItemGridCell>("RoomGridCell", Owner());
      // The cells run from the anchor towards the far corner, as the tiles of a footprint do: cell
      // (1, 0) sits at Step(-1, 0), which is (72, 36) from the anchor.
      cell->Owner().SetPosition(TileEditor::Step(-x, -y));
      cell->floor = floor;
    }
  }
}

void ItemGridCell::Configure(const LayoutElement& element) {
  Green_ = element.Tint("green");
  Red_ = element.Tint("red");
}

bool ItemGridCell::CanInstall() const {
  if (!floor) return false;
  // The cell's own position is relative to the footprint and the tiles' centres are in the floor's
  // space, so the point goes through world space.
  const Ref<Tile> tile = floor->GetTileUnder(floor->Owner().FromWorld(Owner().WorldPosition()));
  return tile && !tile->IsActive();
}

void ItemGridCell::Repaint() { Owner().Require<Image>()->tint = CanInstall() ? Green_ : Red_; }

}  // namespace plumtail
