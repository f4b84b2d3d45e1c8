/*
 * Fills the rows of the room store, one kind for pieces and one for sets, and passes taps on to
 * the store's handlers. Init can be called again on a row that is already filled: with the same id
 * it skips the rebuilding.
 */
#include "home/items/room_store_slots.h"

#include "core/data/lookups.h"
#include "core/player/room_item_inventory.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/items/item_display.h"
#include "home/room/image_loader.h"

namespace plumtail {

void RoomStoreSlot::OnCreate() {
  OnTap(*this, "ButtonBuy", [this] { OnClick_Buy(); });
}

void RoomStoreSlot::Init(RoomItemType type, int id, Callback<RoomItemInfo> onOnClickBuy) {
  // For the same piece only the owned count is renewed. The handler passed this time is dropped
  // and the first one stays, so both must do the same.
  if (Info.ItemType == type && Info.Id == id) return Refresh();
  Info = RoomItemInfo(type, id);
  onOnClickBuy_ = std::move(onOnClickBuy);
  SetInfo();
}

// Works from Info alone, which has to be set before.
void RoomStoreSlot::SetInfo() {
  Owner().name = std::to_string(Info.Id);
  ShowPieceSummary(Owner(), Info);
  ShowItemIcon(Owner(), "PriceIcon", CurrencyOf(Info.BuyPriceType));
  Find<Label>("Price")->SetText(std::to_string(Info.BuyPrice));
  Refresh();
}

void RoomStoreSlot::Refresh() {
  Find<Label>("Count")->SetText(
      OwnedText(RoomItemInventory::GetOwnedCount(Info.ItemType, Info.Id)));
}

void RoomStoreSlot::OnClick_Buy() {
  PlaySE("touch");
  Call(onOnClickBuy_, Info);
}

void RoomStoreSetSlot::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick(); });
}

void RoomStoreSetSlot::Init(int id, Callback<int> onClick) {
  // A set shows no count, so the same id leaves nothing to renew. As with the pieces, the earlier
  // handler is kept.
  if (id_ == id) return;
  const Row& set = Db().DB_RoomItemSetByID[id];
  id_ = id;
  onOnClick_ = std::move(onClick);
  Owner().name = set["resource"];
  Find<Label>("Name")->SetText(set["name"]);
  ImageLoader::GetIcon(*Find<Image>("Sprite"), set["resource"]);
}

void RoomStoreSetSlot::OnClick() {
  PlaySE("touch");
  Call(onOnClick_, id_);
}

}  // namespace plumtail
