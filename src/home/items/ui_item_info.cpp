/*
 * Shows an item and carries its sale or trade-in through to the server. Each button first opens a
 * dialog, and only a yes from it starts the request. Success goes through CloseChanged, which
 * marks the change before closing, and DestoryUI then reports the mark to the opener. A refused
 * sale leads to a sync of the balances instead.
 */
#include "home/items/ui_item_info.h"

#include <algorithm>

#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "home/items/item_deals.h"
#include "home/items/item_display.h"
#include "net/calls/ajax_update_game_data.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kItemAndCount{"72"};
constexpr int kMostFlyingHearts = 10;
constexpr int kSyncTries = 3;

// After a refused sale the balances may be out of step with the server's.
void SyncCurrencyMyCat(int tries, const CoveredDeal& deal) {
  Ajax_UpdateGameData::SyncCurrency([tries, deal](bool ok) {
    // Starting from 3 there are at most three requests: tries goes 3, 2, 1, and the answer to the
    // last goes to the deal whether good or bad. The deal is called just once, at the end of the
    // chain.
    if (!ok && tries > 1) return SyncCurrencyMyCat(tries - 1, deal);
    deal(ok);
  });
}

}  // namespace

void Interface_Manager::OpenItemInfo(bool isSell, int itemID, Callback<bool> done) {
  Push<UI_Item_Info>("ItemInfoPanel")->ShowItemInfo(isSell, itemID, std::move(done));
}

void UI_Item_Info::OnCreate() {
  OnTap(*this, "buttonSellItem", [this] { OnClick_SellItem(); });
  OnTap(*this, "buttonDecomposition", [this] { OnClick_Decomposition(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Item_Info::ShowItemInfo(bool isSell, int itemID, Callback<bool> done) {
  const Row& item = Db().DB_ItemByID[itemID];
  // Compared as text: "0" stands for an item that has nothing to trade for.
  const bool is_tradable = item["trade_roomitem_id"] != "0";
  resultHandler_ = std::move(done);
  itemID_ = itemID;
  ShowItemIcon(Owner(), "itemIcon", item["sprite"]);
  Find<Label>("itemName")
      ->SetText(Text(kItemAndCount, item["name"], MainSystem::Instance().ItemCount(itemID)));
  Find<Label>("itemText")->SetText(item.Lines("text"));
  Find("buttonSellItem")->SetActive(isSell);
  Find("buttonDecomposition")->SetActive(is_tradable);
  // With neither button to show, their whole row is hidden.
  Find("Buttons")->SetActive(isSell || is_tradable);
  Find("fxRare")->SetActive(item["rare"] == "2");
  ScaleIn();
}

void UI_Item_Info::OnClick_SellItem() {
  PlaySE("touch");
  Ui().OpenItemSell(itemID_, Guard([this](bool yes, int sellCount, int getHeart) {
                      if (yes) Sell(sellCount, getHeart);
                    }));
}

void UI_Item_Info::Sell(int sellCount, int getHeart) {
  const CoveredDeal sale(Guard([this, getHeart] { OnCompleteSellItemCount(getHeart); }));
  const Callback<> close = Guard([this] { OnClick_Close(); });
  Ajax_UpdateGameData::SellItem(itemID_, sellCount, getHeart, [sale, close](bool ok) {
    // The refused sale's own deal is not called. A new one takes over for the sync, and if that
    // succeeds the window closes with changed_ still false, so the opener does not take it for a
    // sale.
    if (!ok) return SyncCurrencyMyCat(kSyncTries, CoveredDeal(close));
    sale(true);
  });
}

void UI_Item_Info::OnCompleteSellItemCount(int getHeart) {
  // Read before the window closes, because the hearts start from the button and it goes with the
  // window.
  const Vec2 button = Find("buttonSellItem")->WorldCenter();
  CloseChanged();
  if (getHeart <= 0) return;
  PlaySE("get_heart");
  // At most ten hearts fly: a sale for 250 shows 10, a sale for 4 shows 4.
  UI_Main_Top::FlyHearts(button, std::min(getHeart, kMostFlyingHearts));
}

void UI_Item_Info::OnClick_Decomposition() {
  PlaySE("touch");
  Ui().OpenItemTrade(itemID_, Guard([this](bool yes) {
                       // The dialog has checked the price and the count by the time it says yes.
                       // The window stays open until the server has agreed.
                       if (yes) DecomposeItem(itemID_, Guard([this] { CloseChanged(); }));
                     }));
}

void UI_Item_Info::CloseChanged() {
  changed_ = true;
  Close();
}

void UI_Item_Info::DestoryUI() {
  Destroy();
  Call(resultHandler_, changed_);
}

}  // namespace plumtail
