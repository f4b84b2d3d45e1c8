#pragma once

#include "engine/scene/component.h"
#include "home/room/item_parent.h"
#include "home/room/room_surfaces.h"
#include "home/room/tile_grid.h"

namespace plumtail {

// The player's room, as the house on the map, the editor and the preview all show it. Include the
// layout "RoomView", whose origin is the centre of the floor; the house adds in-town="true".
class RoomView final : public Component {
 public:
  Ref<WallParent> Walls;
  Ref<plumtail::Floor> Floor;
  Ref<TileParent> Tiles;
  Ref<ItemParent> Items;

  // Shows the walls, the floor and the furniture as they are now, in place of what was there. The
  // pieces take presses only when there is a handler.
  void Build(const Callback<Item&>& onClickItem = {});
  // The same, with the pieces' seats offered to the cats and their depths settled.
  void BuildForCats(const Callback<Item&>& onClickItem = {});

 private:
  void Configure(const LayoutElement& element) override;
};

}  // namespace plumtail
