/*
 * Asks how many of something to sell or buy, and reports the answer through a callback.
 * CountDialog holds the count, its limit and the price, and redraws after each change. The two
 * dialogs built on it supply an Offer and the wording of the question, and the room item one can
 * also refuse a total the player can't pay. Confirming and closing both end in DestoryUI, which
 * makes the one call to the callback.
 */
#include "home/items/count_dialogs.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/items/item_display.h"
#include "home/room/image_loader.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kChooseOne{"78"};
constexpr TextId kItemAndCount{"72"};
constexpr TextId kSellItems{"186"};
constexpr TextId kPieceAndCount{"287"};
constexpr TextId kSellPieces{"239"};
constexpr TextId kBuyPieces{"238"};
constexpr TextId kBuyTitle{"item_buy"};

}  // namespace

void Interface_Manager::OpenItemSell(int itemID, Callback<bool, int, int> done) {
  Push<UI_Item_Sell>("ItemSellPanel")->ShowSellItem(itemID, std::move(done));
}

// One class serves both directions, so a sale opens the panel named for buying. The callback gets
// no total, unlike the one for plain items.
void Interface_Manager::OpenItemSell(const RoomItemInfo& item, Callback<bool, int> done) {
  Push<UI_RoomItem_Trade>("ItemBuyPanel")->ShowSellItem(item, std::move(done));
}

void CountDialog::OnCreate() {
  // The step arrives from the layout as text and may be negative.
  Handle("OnChange_WalletNumber",
         [this](const std::string& step) { OnChange_WalletNumber(ParseInt(step)); });
  OnTap(*this, "ButtonReset", [this] { OnClick_ResetWalletNumber(); });
  OnTap(*this, "ButtonConfirm", [this] { OnClick_Confirm(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void CountDialog::Show(const Offer& offer, Callback<bool, int, int> done) {
  ConfirmResultHandler_ = std::move(done);
  // A negative limit becomes 0. The count starts at 1 if there is anything to trade: a limit of 5
  // starts at 1, a limit of 0 starts at 0 and can't be confirmed.
  itemCountMax_ = std::clamp(offer.limit, 0, kLargestCount);
  setNumber_ = std::min(1, itemCountMax_);
  price_ = offer.price;
  Find<Label>("textItemName")->SetText(offer.heading);
  // A currency other than these two shows neither icon.
  Find("ImageHeart")->SetActive(offer.currency == "heart");
  Find("ImageCash")->SetActive(offer.currency == "cash");
  UpdateCount();
  ScaleIn();
}

void CountDialog::UpdateCount() {
  Find<Label>("textPrice")->SetText(std::to_string(Total()));
  Find<Label>("textItemText")->SetText(Question(setNumber_, Total()));
  // Pads the count to three digits, one for each label: 7 becomes "007", so TextSetMoney0 and
  // TextSetMoney1 show 0 and TextSetMoney2 shows 7. A count of four digits would ask for a
  // TextSetMoney3.
  const std::string digits = Format("{0:D3}", setNumber_);
  for (size_t i = 0; i < digits.size(); ++i) {
    Find<Label>(Format("TextSetMoney{0}", i))->SetText(digits.substr(i, 1));
  }
}

void CountDialog::OnChange_WalletNumber(int add) {
  PlaySE("touch");
  // Steps past either end stop there. With a limit of 5 and a count of 3, a step of 10 gives 5 and
  // a step of -10 gives 0.
  setNumber_ = std::clamp(setNumber_ + add, 0, itemCountMax_);
  UpdateCount();
}

void CountDialog::OnClick_Confirm() {
  if (setNumber_ == 0) return ShowAlert(kChooseOne);
  // A refusal leaves the dialog open with its count, so the player can lower it and try again.
  if (!Allows(Total())) return;
  PlaySE("touch");
  // Set before Close, because DestoryUI reads it to tell a confirmed answer from a closed window.
  confirmed_ = true;
  Close();
}

void CountDialog::DestoryUI() {
  Destroy();
  // Cleared before the callback's arguments are worked out, so a dialog closed without confirming
  // reports false and a count of 0.
  if (!confirmed_) setNumber_ = 0;
  Call(ConfirmResultHandler_, confirmed_, setNumber_, Total());
}

void UI_Item_Sell::ShowSellItem(int itemID, Callback<bool, int, int> done) {
  const Row& item = Db().DB_ItemByID[itemID];
  // The number owned serves twice: as text in the heading and as the limit of the sale.
  const int owned = MainSystem::Instance().ItemCount(itemID);
  ShowItemIcon(Owner(), "ItemIcon", item["sprite"]);
  Show({.heading = Text(kItemAndCount, item["name"], owned),
        .limit = owned,
        .currency = "heart",
        .price = item.Int("sell_price")},
       std::move(done));
}

std::string UI_Item_Sell::Question(int count, int total) const {
  return Text(kSellItems, count, total);
}

void UI_RoomItem_Trade::ShowSellItem(const RoomItemInfo& info, Callback<bool, int> done) {
  ShowItem(Type::SELL, info, std::move(done));
}

void UI_RoomItem_Trade::ShowBuyItem(const RoomItemInfo& info, Callback<bool, int> done) {
  // Only buying sets the title and the button's label; a sale leaves both as the layout has them.
  Find<Label>("Title")->SetText(Text(kBuyTitle));
  Find<Label>("ButtonConfirm/Label")->SetText(Text(kBuyTitle));
  ShowItem(Type::BUY, info, std::move(done));
}

void UI_RoomItem_Trade::ShowItem(Type type, const RoomItemInfo& info, Callback<bool, int> done) {
  const bool sells = type == Type::SELL;
  // A sale counts what UnplacedCount returns and is limited to it. For a purchase the number owned
  // only appears in the heading, and the limit is kLargestCount.
  const int owned =
      sells ? UnplacedCount(info) : RoomItemInventory::GetOwnedCount(info.ItemType, info.Id);
  // The type and the currency must be set before Show, which calls Question through UpdateCount,
  // and Question reads both.
  type_ = type;
  currencyType_ = CurrencyOf(sells ? info.SellPriceType : info.BuyPriceType);
  ImageLoader::GetIcon(*Find<Image>("ItemIcon"), info.IconName);
  Show({.heading = Text(kPieceAndCount, info.ItemName, owned),
        .limit = sells ? owned : kLargestCount,
        .currency = currencyType_,
        .price = sells ? info.SellPrice : info.BuyPrice},
       [done = std::move(done)](bool confirmed, int count, int) { Call(done, confirmed, count); });
}

std::string UI_RoomItem_Trade::Question(int count, int total) const {
  return Text(type_ == Type::SELL ? kSellPieces : kBuyPieces, count, total, Text(currencyType_));
}

bool UI_RoomItem_Trade::Allows(int total) const {
  // A sale costs the player nothing, so the balance is checked only for a purchase.
  return type_ == Type::SELL || CanPayOrOfferStore(currencyType_, total);
}

}  // namespace plumtail
