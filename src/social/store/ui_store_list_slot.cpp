/*
 * Shows one row of the store and turns a tap into a chosen offer. Show fills the slot and then
 * takes one of two ways: a running pass displays its days left and takes no handler, while other
 * goods get their prices and one or two buttons. Taps end in ChooseOffer, which writes the chosen
 * count, price and display name into the slot's copy of the row and hands it to the store list.
 */
#include "social/store/ui_store_list_slot.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/layout/layout_element.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/items/item_display.h"
#include "home/room/image_loader.h"
#include "sdk/money/product_table.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kAmount{"143"};
constexpr TextId kDaysLeft{"218"};
constexpr TextId kPassActive{"219"};
constexpr TextId kPassAlreadyActive{"220"};
constexpr TextId kPassQuestion{"221"};

// Whole days; 0 for anything but the player's pass.
int PassDaysLeft(const Row& goods) {
  constexpr int kDaysOfGrace = 2;
  const MainSystem& game = MainSystem::Instance();
  if (goods["iap_id"] != game.FixedPriceIAPID) return 0;
  // The clock moves in whole seconds, and the one under way is spent: otherwise a new pass would
  // lose a day a moment after it was bought.
  const DateTime now = Now().AddMilliseconds(1);
  // The cast drops the part of a day. With the date 3 days and 12 hours ahead, the 2 days of grace
  // make 5.5, shown as 5. Once the date is a full day past, less than one day remains, the result
  // is 0, and the pass is offered for sale again.
  return static_cast<int>((game.FixedPriceLeftDate.AddDays(kDaysOfGrace) - now).TotalDays());
}

std::string FirstPriceText(const Row& goods) {
  if (goods["get_item_type"] != "cash") return goods["price_count"];
  const auto product = IAPProductstTable::GetItem(goods["iap_id"]);
  // Goods that give "cash" show the price from the product table, so a row without a product has
  // none to show. Failing here makes the store leave the row out.
  if (!product) goods.Fail("iap_id", "is no product");
  return product->CurrencyType + product->Price;
}

}  // namespace

bool IsOwnedForGood(const Row& goods) {
  if (goods["get_item_type"] != "item") return false;
  const int id = goods.Int("get_item_id");
  // An unlimited item is owned for good with the first one, so a count above zero is enough. The
  // slot uses this for its check mark and the list to refuse a second purchase.
  return Db().DB_ItemByID[id].Bool("unlimited") && MainSystem::Instance().ItemCount(id) > 0;
}

void UI_Store_ListSlot::Configure(const LayoutElement& element) {
  oneLine_ = element.Pair("one-line");
  twoLine_ = element.Pair("two-line");
  // Set by the layout and not by the row: it decides whether a tap asks the pass question first.
  isFixedPrice_ = element.Flag("fixed-price");
}

void UI_Store_ListSlot::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick_Slot(); });
  OnTap(*this, "priceButton1", [this] { OnClick_Button1(); });
  OnTap(*this, "priceButton2", [this] { OnClick_Button2(); });
}

void UI_Store_ListSlot::Show(Row goods, Handler handler) {
  itemData_ = std::move(goods);
  Owner().name = itemData_["id"];
  ShowIcon();
  Find<Label>("itemName")->SetText(itemData_.Lines("name"));
  Find<Label>("itemText")->SetText(itemData_.Lines("text"));
  Find("itemBuyChecker")->SetActive(IsOwnedForGood(itemData_));
  Find("itemNew")->SetActive(itemData_.Bool("new"));
  Find("itemEvent")->SetActive(itemData_.Bool("event"));
  SetHaveItemCount(itemData_["type"], itemData_.Int("get_item_id"));

  // This has to follow the lines above, since ShowRunningPass turns on parts that they may have
  // turned off and replaces the owned count.
  if (const int days = PassDaysLeft(itemData_); days > 0) return ShowRunningPass(days);
  ShowPrices();
  // A second price of exactly "0" means that the row has a single offer.
  SetButtonType(itemData_["price_count2"] == "0" ? 1 : 2, std::move(handler));
}

void UI_Store_ListSlot::ShowIcon() {
  if (itemData_["type"] != "material") {
    return ShowItemIcon(Owner(), "itemIcon", itemData_["sprite"]);
  }
  const RoomItemInfo material(RoomItemType::ITEM, itemData_.Int("get_item_id"));
  // Materials take their icon from the room item, and not from the row's "sprite" field.
  ImageLoader::GetIcon(*Find<Image>("itemIcon"), material.IconName);
}

void UI_Store_ListSlot::SetHaveItemCount(std::string_view type, int itemID) {
  // Rows that give no particular item carry no id above zero and show no owned count.
  Find("haveSlot")->SetActive(itemID > 0);
  const int count = type == "material"
                        ? RoomItemInventory::GetInventoryItemCount(RoomItemType::ITEM, itemID)
                        : MainSystem::Instance().ItemCount(itemID);
  Find<Label>("haveCount")->SetText(OwnedText(count));
}

void UI_Store_ListSlot::ShowPrices() {
  const SpritePtr currency = MainSystem::Instance().SpriteIcons(itemData_["price_type"]);
  for (const char* icon : {"itemPriceIcon1", "itemPriceIcon2"}) {
    Find<Image>(icon)->SetSprite(currency);
    // A price type without a sprite leaves both icons hidden, and the price stands alone.
    Find(icon)->SetActive(currency != nullptr);
  }
  Find<Label>("itemPrice1")->SetText(FirstPriceText(itemData_));
  Find<Label>("itemPrice2")->SetText(itemData_["price_count2"]);
  Find<Label>("itemPriceCount1")->SetText(Text(kAmount, itemData_["get_item_count"]));
  Find<Label>("itemPriceCount2")->SetText(Text(kAmount, itemData_["get_item_count2"]));
}

void UI_Store_ListSlot::SetButtonType(int count, Handler handler) {
  buttonCount_ = count;
  OnClickResultHandler_ = std::move(handler);
  // With one offer the area shrinks to a single line, and the amounts go along with the second
  // button.
  Find("priceSlot")->SetSize(count == 2 ? twoLine_ : oneLine_);
  for (const char* part : {"itemPriceCount1", "itemPriceCount2", "priceButton2"}) {
    Find(part)->SetActive(count == 2);
  }
}

void UI_Store_ListSlot::ShowRunningPass(int days) {
  // Set first of all, because from now on a tap on the slot is answered with a notice instead of a
  // purchase.
  isFixedPriceAccepted_ = true;
  Find("priceSlot")->SetActive(false);
  for (const char* part : {"fixedPrice_LeftTimeSlot", "haveSlot", "itemBuyChecker"}) {
    Find(part)->SetActive(true);
  }
  Find<Label>("fixedPrice_LeftTimeText")->SetText(Text(kDaysLeft, days));
  Find<Label>("haveCount")->SetText(Text(kPassActive));
}

void UI_Store_ListSlot::OnClick_Slot() {
  if (isFixedPriceAccepted_) return ShowAlert(kPassAlreadyActive);
  if (!isFixedPrice_) return ResultConfirmClickItem(true);
  Ui().OpenConfirm(Text(kPassQuestion), Guard([this](bool yes) { ResultConfirmClickItem(yes); }));
}

void UI_Store_ListSlot::ResultConfirmClickItem(bool confirmed) {
  // With two offers a tap on the slot itself chooses nothing, as it does not say which one is
  // meant; the buttons do.
  if (confirmed && buttonCount_ == 1) ChooseOffer("");
}

void UI_Store_ListSlot::OnClick_Button1() {
  // With one offer the button acts like the slot, so the pass question cannot be passed over.
  if (buttonCount_ == 1) return OnClick_Slot();
  ChooseOffer("");
}

void UI_Store_ListSlot::OnClick_Button2() {
  if (isFixedPriceAccepted_) return ShowAlert(kPassAlreadyActive);
  ChooseOffer("2");
}

// The suffix picks the columns: "2" reads "get_item_count2" and "price_count2", and an empty one
// reads the first offer. With two offers, the name Milk and a count of 5 give "Milk x5"; with one,
// the name stays plain.
void UI_Store_ListSlot::ChooseOffer(const std::string& suffix) {
  PlaySE("touch");
  const std::string name = itemData_["name"];
  const std::string count = itemData_["get_item_count" + suffix];
  itemData_.Set("name_show", buttonCount_ == 1 ? name : Format("{0} x{1}", name, count));
  // These two fields are what the store charges and books, so they must be set before the handler
  // runs. A later choice overwrites them.
  itemData_.Set("get_item_count_last", count);
  itemData_.Set("price_count_last", itemData_["price_count" + suffix]);
  Call(OnClickResultHandler_, Owner(), itemData_);
}

}  // namespace plumtail
