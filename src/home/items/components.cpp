/*
 * Registers the item windows, their slots and the store's parts with a Layouts registry, each
 * under a string equal to its class name. RegisterHomeComponents calls it while it sets up the
 * whole home scene.
 */
#include "home/items/components.h"

#include "engine/layout/layouts.h"
#include "home/items/count_dialogs.h"
#include "home/items/purse.h"
#include "home/items/room_store_info.h"
#include "home/items/room_store_slots.h"
#include "home/items/ui_item_info.h"
#include "home/items/ui_item_inventory.h"
#include "home/items/ui_item_select.h"
#include "home/items/ui_item_trade.h"
#include "home/items/ui_room_item_info.h"
#include "home/items/ui_room_store.h"

namespace plumtail {

void RegisterItemComponents(Layouts& layouts) {
  // The first two come from count_dialogs.h. Their common base, CountDialog, gets no entry; only
  // the concrete dialogs have names.
  layouts.Register<UI_Item_Sell>("UI_Item_Sell");
  layouts.Register<UI_RoomItem_Trade>("UI_RoomItem_Trade");
  layouts.Register<Purse>("Purse");
  layouts.Register<RoomStoreInfo>("RoomStoreInfo");
  layouts.Register<RoomStoreSlot>("RoomStoreSlot");
  // Single pieces and sets have separate slot classes, so each needs its own name.
  layouts.Register<RoomStoreSetSlot>("RoomStoreSetSlot");
  layouts.Register<UI_Item_Info>("UI_Item_Info");
  layouts.Register<UI_Item_Inventory>("UI_Item_Inventory");
  layouts.Register<UI_Item_Select>("UI_Item_Select");
  layouts.Register<UI_Item_Trade>("UI_Item_Trade");
  layouts.Register<UI_RoomItemInfo>("UI_RoomItemInfo");
  layouts.Register<UI_RoomItemDetail>("UI_RoomItemDetail");
  layouts.Register<UI_RoomStore>("UI_RoomStore");
}

}  // namespace plumtail
