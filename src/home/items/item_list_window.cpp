/*
 * Builds the grid of owned items and reports a pick when the window goes away. ShowList stores the
 * rows and the handler, then calls the virtual InitSlots, which a derived window may extend. A tap
 * on a slot goes to OnClick_ViewContentDetail, where the derived window decides whether to call
 * Pick.
 */
#include "home/items/item_list_window.h"

#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/items/item_display.h"

namespace plumtail {

Rows ItemListWindow::ItemRows(bool isOnlyDecomposite) {
  // A furniture id of "0" marks an item that can't be traded in.
  return isOnlyDecomposite ? Tables().FindDataExcept("item", "trade_roomitem_id", "0")
                           : Db().DB_ItemByIndex;
}

Rows ItemListWindow::ItemRowsOfType(std::string_view itemType) {
  return Tables().FindData("item", "item_type", itemType);
}

void ItemListWindow::ShowList(Rows rows, Callback<int> picked) {
  itemList_ = std::move(rows);
  // Stays 0 unless Pick runs, so closing without a choice answers 0.
  selectItemID_ = 0;
  selectItemResult_ = std::move(picked);
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  InitSlots(kOrdinary);
  ScaleIn();
}

void ItemListWindow::InitSlots(int type) {
  Node& list = Find<ScrollView>("ContentListPanel")->Content();
  list.DestroyChildren();
  for (const Row& item : itemList_) {
    const int id = item.Int("id");
    const int count = MainSystem::Instance().ItemCount(id);
    // For kOrdinary the right side is false, so only limited items pass; for the other category it
    // is true. Items with a count of 0 get no slot.
    if (count >= 1 && item.Bool("unlimited") == (type != kOrdinary)) AddSlot(list, id, count);
  }
  Find("TextEmptyItem")->SetActive(list.Children().empty());
}

void ItemListWindow::AddSlot(Node& list, int itemID, int count) {
  const Row& item = Db().DB_ItemByID[itemID];
  Node& slot = *Instantiate("ItemInvenSlot", list);
  slot.name = item["id"];
  ShowItemIcon(slot, "ItemIcon", item["sprite"]);
  slot.Find<Label>("ItemName")->SetText(item["name"]);
  slot.Find<Label>("ItemCount")->SetText(std::to_string(count));
  slot.Find("CountTag")->SetActive(!item.Bool("unlimited"));
  // The slot keeps the count from when it was built, so a change needs another InitSlots.
  slot.Require<Button>()->OnTap([this, itemID, count] {
    PlaySE("touch");
    OnClick_ViewContentDetail(itemID, count);
  });
}

void ItemListWindow::OnClick_Menu(int type) {
  PlaySE("touch");
  InitSlots(type);
}

void ItemListWindow::Pick(int itemID) {
  // Stored before closing, because DestoryUI is what hands it over.
  selectItemID_ = itemID;
  OnClick_Close();
}

void ItemListWindow::DestoryUI() {
  Destroy();
  Call(selectItemResult_, selectItemID_);
}

}  // namespace plumtail
