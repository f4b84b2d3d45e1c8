/*
 * Shows a room item with its price and asks whether to buy it. ShowBuyItem keeps a copy of the
 * item, which the confirm, detail and preview buttons work from. Confirming only checks and
 * records the answer; DestoryUI delivers it, and the purchase itself is left to the handler.
 */
#include "home/items/room_store_info.h"

#include "core/player/room_item_inventory.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/items/item_display.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kFloorOwned{"284"};
constexpr TextId kWallPaperOwned{"285"};
constexpr int kFloorsInRoom = 1;
constexpr int kWallsInRoom = 2;

}  // namespace

void Interface_Manager::OpenItemBuy(const RoomItemInfo& item, const std::string& message,
                                    Callback<int> done) {
  Push<RoomStoreInfo>("RoomStoreInfo")->ShowBuyItem(item, message, std::move(done));
}

void RoomStoreInfo::OnCreate() {
  OnTap(*this, "ButtonConfirm", [this] { OnClick_Confirm(); });
  OnTap(*this, "ButtonDetail", [this] { OnClick_Detail(); });
  OnTap(*this, "buttonPreview", [this] { OnClick_PreviewItem(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void RoomStoreInfo::ShowBuyItem(const RoomItemInfo& info, const std::string& msg,
                                Callback<int> done) {
  ConfirmResultHandler_ = std::move(done);
  roomItemInfo_ = info;
  ShowPiecePortrait(Owner(), info);
  Find<Label>("textItemName")->SetText(info.ItemName);
  Find<Label>("textItemText")->SetText(msg);
  ShowItemIcon(Owner(), "iconPrice", CurrencyOf(info.BuyPriceType));
  Find<Label>("textPrice")->SetText(std::to_string(info.BuyPrice));
  // Only the types other than ITEM, such as floors and wallpapers, offer a preview in the room.
  Find("buttonPreview")->SetActive(info.ItemType != RoomItemType::ITEM);
  ScaleIn();
}

void RoomStoreInfo::OnClick_Confirm() {
  const RoomItemType type = roomItemInfo_.ItemType;
  const int owned = RoomItemInventory::GetOwnedCount(type, roomItemInfo_.Id);
  // The limits come before the price, so a player who can't have another is not sent to the store
  // for currency. Each failed check returns with the window still open and the result at 0.
  if (type == RoomItemType::FLOOR && owned >= kFloorsInRoom) return ShowAlert(kFloorOwned);
  // With one wallpaper owned a second can be bought; with two the next is refused. An ITEM has no
  // such limit here.
  if (type == RoomItemType::WALL && owned >= kWallsInRoom) return ShowAlert(kWallPaperOwned);
  if (!CanPayOrOfferStore(CurrencyOf(roomItemInfo_.BuyPriceType), roomItemInfo_.BuyPrice)) return;
  PlaySE("touch");
  // Set before closing, since DestoryUI passes on whatever stands here. Leaving by the close
  // button keeps the 0.
  resultConfirm_ = 1;
  Close();
}

void RoomStoreInfo::OnClick_Detail() {
  PlaySE("touch");
  Ui().OpenRoomItemDetail(roomItemInfo_);
}

void RoomStoreInfo::OnClick_PreviewItem() {
  PlaySE("touch");
  Ui().OpenRoomPreview(roomItemInfo_);
}

void RoomStoreInfo::DestoryUI() {
  Destroy();
  Call(ConfirmResultHandler_, resultConfirm_);
}

}  // namespace plumtail
