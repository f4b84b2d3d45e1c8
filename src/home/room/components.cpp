#include "home/room/components.h"

#include "engine/layout/layouts.h"
#include "home/room/item.h"
#include "home/room/item_grid.h"
#include "home/room/room_view.h"
#include "home/room/skeleton_touch.h"

namespace plumtail {

void RegisterRoomComponents(Layouts& layouts) {
  layouts.Register<RoomView>("RoomView");
  layouts.Register<WallParent>("WallParent");
  layouts.Register<Floor>("Floor");
  layouts.Register<TileEditor>("TileEditor");
  layouts.Register<TileParent>("TileParent");
  layouts.Register<Tile>("Tile");
  layouts.Register<ItemParent>("ItemParent");
  layouts.Register<Item>("Item");
  layouts.Register<ItemGrid>("ItemGrid");
  layouts.Register<ItemGridCell>("ItemGridCell");
  layouts.Register<SkeletonTouchReceiver>("SkeletonTouchReceiver");
}

}  // namespace plumtail
