/*
 * Registers the component classes of the room, its editor and its cats with the layouts, each
 * under a string of its own.
 */
#include "home/room/components.h"

#include "engine/layout/layouts.h"
#include "home/room/cats/room_cat.h"
#include "home/room/cats/room_cat_manager.h"
#include "home/room/editor/controller.h"
#include "home/room/editor/room_editor_manager.h"
#include "home/room/editor/room_editor_preview.h"
#include "home/room/editor/skeleton_touch.h"
#include "home/room/editor/ui_room_inven.h"
#include "home/room/editor/ui_score_slot.h"
#include "home/room/item.h"
#include "home/room/item_grid.h"
#include "home/room/room_view.h"

namespace plumtail {

// The strings are not checked against the class names, so renaming a class leaves its string
// unchanged. A new component needs a line here and its header above.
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

  // These belong to the editor and the cats. EditorPanel has no line, as its Show is pure virtual
  // and it cannot be created itself.
  layouts.Register<RoomEditor_Manager>("RoomEditor_Manager");
  layouts.Register<RoomEditor_Preview>("RoomEditor_Preview");
  layouts.Register<Controller>("Controller");
  layouts.Register<SkeletonTouchController>("SkeletonTouchController");
  layouts.Register<RoomCat>("RoomCat");
  layouts.Register<RoomCat_Manager>("RoomCat_Manager");
  layouts.Register<RoomInvenSlot>("RoomInvenSlot");
  layouts.Register<UI_RoomInven>("UI_RoomInven");
  layouts.Register<UI_ScoreSlot>("UI_ScoreSlot");
}

}  // namespace plumtail
