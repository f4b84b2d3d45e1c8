/*
 * Asks whether to trade an item or a room item for furniture, and answers true only when the
 * player can go through with it. Both kinds are reduced to the same terms_, which ShowTerms
 * displays and Confirm checks. They differ in the confirm button that stays visible and in where
 * the owned count comes from. The trade itself is left to the handler.
 */
#include "home/items/ui_item_trade.h"

#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/items/item_deals.h"
#include "home/items/item_display.h"
#include "home/room/image_loader.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kTradeQuestion{"264"};

}  // namespace

void Interface_Manager::OpenItemTrade(int itemID, Callback<bool> done) {
  Push<UI_Item_Trade>("ItemTradePanel")->ShowItemTrade(itemID, std::move(done));
}

void Interface_Manager::OpenItemTrade(const RoomItemInfo& item, Callback<bool> done) {
  Push<UI_Item_Trade>("ItemTradePanel")->ShowRoomItemTrade(item, std::move(done));
}

void UI_Item_Trade::OnCreate() {
  OnTap(*this, "buttonConfirmItemTrade", [this] { OnClick_ConfirmItem(); });
  OnTap(*this, "buttonConfirmRoomTrade", [this] { OnClick_ConfirmRoomItem(); });
  // This button answers false itself, after closing; Confirm does the same with true.
  OnTap(*this, "ButtonClose", [this] {
    OnClick_Close();
    Call(ConfirmResultHandler_, false);
  });
}

void UI_Item_Trade::ShowItemTrade(int itemID, Callback<bool> done) {
  const MainSystem& main = MainSystem::Instance();
  const Row& item = Db().DB_ItemByID[itemID];
  itemID_ = itemID;
  // Designated initializers must follow the order in which the fields are declared.
  terms_ = {.name = item["name"],
            .icon = main.SpriteIcons(item["sprite"]),
            .count = item.Int("trade_count"),
            .gained = {RoomItemType::ITEM, item.Int("trade_roomitem_id")},
            .gained_count = item.Int("trade_roomitem_count"),
            .currency = item["trade_price_type"],
            .price = item.Int("trade_price")};
  // The layout holds both confirm buttons. The one hidden here counts itemInfo_, which is not set
  // for an ordinary item.
  Find("buttonConfirmRoomTrade")->SetActive(false);
  ShowTerms(main.ItemCount(itemID), std::move(done));
}

void UI_Item_Trade::ShowRoomItemTrade(const RoomItemInfo& info, Callback<bool> done) {
  itemInfo_ = info;
  terms_ = {.name = info.ItemName,
            .icon = MainSystem::Instance().RoomIcon(info.IconName),
            .count = info.TradeCount,
            .gained = {info.TradeItemType, info.TradeItemID},
            .gained_count = info.TradeItemCount,
            .currency = info.TradePriceType,
            .price = info.TradePrice};
  Find("buttonConfirmItemTrade")->SetActive(false);
  // Only pieces in storage count, so one that stands in a room can't be traded away.
  ShowTerms(UnplacedCount(info), std::move(done));
}

void UI_Item_Trade::ShowTerms(int owned, Callback<bool> done) {
  ConfirmResultHandler_ = std::move(done);
  Find<Image>("imageIcon1")->SetSprite(terms_.icon);
  // Owning 3 of 5 changes only the wording. The confirm button stays usable, and the shortage is
  // reported when it is tapped.
  Find<Label>("itemCount1")->SetText(HaveAndNeedText(owned, terms_.count));
  ImageLoader::GetIcon(*Find<Image>("imageIcon2"), terms_.gained.IconName);
  Find<Label>("itemCount2")->SetText(std::to_string(terms_.gained_count));
  Find<Label>("textMessage")
      ->SetText(Text(kTradeQuestion, terms_.name, terms_.count, terms_.gained.ItemName,
                     terms_.gained_count));
  // For a free trade the slot is hidden, so the icon and the price written below don't show.
  Find("priceSlot")->SetActive(!terms_.IsFree());
  ShowItemIcon(Owner(), "priceIcon", terms_.currency);
  Find<Label>("priceText")->SetText(std::to_string(terms_.price));
  ScaleIn();
}

// Counted again at the tap, as the number may have changed since the window opened.
void UI_Item_Trade::OnClick_ConfirmItem() { Confirm(MainSystem::Instance().ItemCount(itemID_)); }

void UI_Item_Trade::OnClick_ConfirmRoomItem() { Confirm(UnplacedCount(itemInfo_)); }

void UI_Item_Trade::Confirm(int owned) {
  // The price is checked before the count, and a free trade skips the wallet. If either check
  // fails the window stays open and the handler is not called, so the player can try again.
  if (!terms_.IsFree() && !CanPayOrOfferStore(terms_.currency, terms_.price)) return;
  if (!HasEnoughOrAlert(terms_.name, owned, terms_.count)) return;
  PlaySE("touch");
  // The window closes before the handler runs, as the handler may go on to raise the loading cover
  // and send the trade.
  Close();
  Call(ConfirmResultHandler_, true);
}

}  // namespace plumtail
