/*
 * Shows the player's items by category, for browsing, for trading in or as a picker. The three
 * Show functions choose the rows and pass them to ShowList, whose call to InitSlots comes back to
 * the override here. That sets up the tabs and the list's position before the base fills the
 * slots. What a tap does depends on the mode and on the item.
 */
#include "home/items/ui_item_inventory.h"

#include "core/data/lookups.h"
#include "core/extensions/node_extensions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/carpenter/ui_carpenter.h"
#include "home/items/item_deals.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kHasUnlimitedCategory{"item_inven_use_unlimit"};
constexpr TextId kBrowseHint{"item_browse_hint"};
constexpr TextId kTradeHint{"item_trade_hint"};

}  // namespace

void Interface_Manager::OpenItemInventory(bool isOnlyDecomposite) {
  Push<UI_Item_Inventory>("ItemInvenPanel")->ShowItemInven(isOnlyDecomposite);
}

void UI_Item_Inventory::Configure(const LayoutElement& element) {
  // Both positions come from the layout. InitSlots picks one by whether the category tabs show.
  list_top_ = element.Number("list-top");
  list_top_with_menu_ = element.Number("list-top-with-menu");
}

void UI_Item_Inventory::OnCreate() {
  OnTap(*this, "TabOrdinary", [this] { OnClick_Menu(kOrdinary); });
  OnTap(*this, "TabUnlimited", [this] { OnClick_Menu(kUnlimited); });
}

void UI_Item_Inventory::ShowItemInven(bool isOnlyDecomposite) {
  isOnlyDecomposite_ = isOnlyDecomposite;
  Find<Label>("messageText")->SetText(Text(isOnlyDecomposite ? kTradeHint : kBrowseHint));
  GameAdManager::Instance().ShowBanner();
  // The empty handler makes IsPicker false, so taps open items instead of picking them.
  ShowList(ItemRows(isOnlyDecomposite), {});
}

void UI_Item_Inventory::ShowSelectItem(bool isOnlyDecomposite, Callback<int> done) {
  isOnlyDecomposite_ = isOnlyDecomposite;
  ShowList(ItemRows(isOnlyDecomposite), std::move(done));
}

void UI_Item_Inventory::ShowSelectItemByType(std::string_view itemType, Callback<int> done) {
  ShowList(ItemRowsOfType(itemType), std::move(done));
}

void UI_Item_Inventory::InitSlots(int type) {
  // Kept so that the InitSlots without arguments can rebuild the same category.
  prevType_ = type;
  const bool has_menu = SettingBool(kHasUnlimitedCategory);
  Find("CategoriMenu")->SetActive(has_menu);
  Find<Toggle>(type == kOrdinary ? "TabOrdinary" : "TabUnlimited")->SetOn(true);
  SetTop(*Find("ContentListPanel"), has_menu ? list_top_with_menu_ : list_top_);
  ItemListWindow::InitSlots(type);
}

void UI_Item_Inventory::OnClick_ViewContentDetail(int itemID, int) {
  // Comes first, since a picker answers with any tapped item, unlimited ones included.
  if (IsPicker()) return Pick(itemID);
  const Callback<> rebuild = Guard([this] {
    // Going to the ordinary category loses nothing: unlimited items return below before this
    // handler is used.
    InitSlots(kOrdinary);
    UI_Carpenter::RefreshOpenShop();
  });
  // Unlimited items open without the sell button.
  if (Db().DB_ItemByID[itemID].Bool("unlimited")) return Ui().OpenItemInfo(false, itemID, {});
  if (isOnlyDecomposite_) {
    // The trade-only list skips the item window and goes straight to the trade dialog. The rebuild
    // waits for the server's agreement, so a no or a refusal leaves the list alone.
    return Ui().OpenItemTrade(itemID, [itemID, rebuild](bool yes) {
      if (yes) DecomposeItem(itemID, rebuild);
    });
  }
  Ui().OpenItemInfo(true, itemID, [rebuild](bool changed) {
    if (changed) rebuild();
  });
}

void UI_Item_Inventory::DestoryUI() {
  GameAdManager::Instance().RemoveBanner();
  ItemListWindow::DestoryUI();
}

}  // namespace plumtail
