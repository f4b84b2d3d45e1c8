/*
 * Lists the store's goods by kind and carries a purchase through to its result. InitStorePanel
 * loads the rows, ShowStore builds a slot for each, and a slot hands its chosen offer to
 * OnClick_Item. From there real money goes through IAP_Manager and then to the server for booking,
 * while other goods are confirmed, checked against the player's means and sent to the server. The
 * flag isRunPurchase_ bars a second purchase and a change of tab by tap until the first one ends.
 */
#include "social/store/ui_store_list.h"

#include "base/log.h"
#include "base/text.h"
#include "collection/trip/game_manager.h"
#include "core/data/lookups.h"
#include "core/extensions/node_extensions.h"
#include "core/main_system.h"
#include "core/player/room_item.h"
#include "core/sound/sound_system.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/carpenter/ui_carpenter.h"
#include "home/hud/ui_main_top.h"
#include "home/items/ui_item_inventory.h"
#include "net/calls/ajax_room.h"
#include "net/calls/ajax_store.h"
#include "sdk/money/iap_manager.h"
#include "social/store/purchase_steps.h"
#include "social/store/ui_store_list_slot.h"
#include "ui/behind_cover.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

using Enums::StoreType;

constexpr TextId kQuestion{"28"};
constexpr TextId kPaymentFailed{"29"};
constexpr TextId kStarsArrived{"57"};
constexpr TextId kAlreadyOwned{"106"};

// The materials are left out here, so they get no tab, no tap handler and no check mark.
constexpr StoreType kTabs[] = {StoreType::cash, StoreType::heart, StoreType::item};
constexpr double kSecondsBeforeBuying = 1;
constexpr int kFlyingIcons = 6;

std::string TabName(StoreType type) { return Format("Tab_{0}", NameOf(type)); }

// Has the server book what was paid for. It needs no window, so that no payment is lost with one.
void OnCompletePurchase(const Row& goods, bool paid, MarketTypes market,
                        const IAP_Manager::PurchaseData& inAppData,
                        const Callback<bool, std::string>& done) {
  // Without a payment there is nothing to book, and the empty error means that no reason is known.
  if (!paid) return done(false, "");
  const auto book =
      goods.Bool("fixed_price") ? Ajax_Store::BuyFixedPriceItem : Ajax_Store::BuyCashItem;
  // The two fields ending in "_last" are written by the slot when an offer is chosen, so the row
  // must come from there and not straight from the table.
  book(market, goods["iap_id"], goods.Int("get_item_count_last"), goods.Int("price_count_last"),
       inAppData, done);
}

}  // namespace

void Interface_Manager::OpenStore(StoreType type) {
  // A store that is already open is turned to the wanted tab instead of being covered by a second
  // one.
  if (const auto open = FindInScene<UI_Store_List>()) return open->TurnTo(type);
  Push<UI_Store_List>("StorePanel")->InitStorePanel(type);
}

void UI_Store_List::Configure(const LayoutElement& element) {
  list_top_without_tabs_ = element.Number("list-top-without-tabs");
}

void UI_Store_List::OnCreate() {
  ContentListPanel_ = Find<ScrollView>("ContentListPanel");
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  for (const StoreType tab : kTabs) OnTap(*this, TabName(tab), [this, tab] { OnClick_Menu(tab); });
}

// --- The lists

void UI_Store_List::InitStorePanel(StoreType type) {
  using enum StoreType;
  for (const StoreType list : {cash, heart, item, material}) {
    // All four lists are loaded before any is shown, because ShowStore takes a missing key for an
    // empty list.
    storeDB_[list] = TranslatedRows("store", "type", NameOf(list));
  }
  if (type != material) return TurnTo(type);
  // Hidden before ShowStore runs, which reads this state to decide on the caption. The list then
  // moves up to its place without tabs.
  Find("CategoriMenu")->SetActive(false);
  SetTop(ContentListPanel_->Owner(), list_top_without_tabs_);
  ShowStore(material);
}

void UI_Store_List::OnClick_Menu(StoreType type) {
  // A rebuilt list would destroy the row that is being bought from.
  if (isRunPurchase_) return;
  PlaySE("touch");
  // ShowStore hides this panel again once the list is built.
  Find("LoadingPanel")->SetActive(true);
  TurnTo(type);
}

void UI_Store_List::TurnTo(StoreType type) {
  if (type == StoreType::cash) OnClick_Menu_cash();
  if (type == StoreType::heart) OnClick_Menu_heart();
  if (type == StoreType::item) OnClick_Menu_item();
}

void UI_Store_List::OnClick_Menu_cash() {
  Ui().ShowLoading(false);
  ShowTab(StoreType::cash);
}

void UI_Store_List::ResultStoreConnect() {
  Ui().ShowLoading(false);
  ShowStore(StoreType::cash);
}

void UI_Store_List::ShowTab(StoreType type) {
  for (const StoreType tab : kTabs) Find(TabName(tab))->Find("Check")->SetActive(tab == type);
  ShowStore(type);
  ContentListPanel_->ScrollToTop();
}

void UI_Store_List::ShowStore(StoreType type) {
  listType_ = type;
  Node& ContentList = ContentListPanel_->Content();
  ContentList.DestroyChildren();
  for (const Row& goods : storeDB_[type]) CreateSlot(goods);
  // Counted from the slots and not from the rows, so a list whose rows were all left out also
  // shows as empty.
  Find("EmptyPanel")->SetActive(ContentList.Children().empty());
  Find("LoadingPanel")->SetActive(false);

  // Without the tabs, a caption says which list this is.
  const bool has_tabs = Find("CategoriMenu")->IsActive();
  Find("Caption")->SetActive(!has_tabs);
  Find<Label>("Caption/Label")->SetText(Text(Format("store_caption_{0}", NameOf(type))));
}

void UI_Store_List::CreateSlot(const Row& goods) {
  // Declared outside the try block so that the handler can remove a slot that was created but
  // failed while being filled. It is still null when the creation itself failed.
  Ref<UI_Store_ListSlot> slot;
  try {
    slot = Instantiate<UI_Store_ListSlot>(
        goods.Bool("fixed_price") ? "slotFixedPrice" : "slotNormal", ContentListPanel_->Content());
    slot->Show(goods, [this](const Node& row, const Row& offer) { OnClick_Item(row, offer); });
  } catch (const DataError& error) {
    LogWarning("The store leaves out a row: {}", error.what());
    if (slot) slot->Destroy();
  }
}

// --- Buying

void UI_Store_List::OnClick_Item(const Node& row, const Row& goods) {
  if (isRunPurchase_) return;
  PlaySE("touch");
  if (IsOwnedForGood(goods)) return Ui().OpenDialogue(Text(kAlreadyOwned));
  isRunPurchase_ = true;
  // The row and its place are copied, since the slot that they come from is destroyed whenever the
  // list is rebuilt, which can happen before the answer arrives.
  buyItemData_ = goods;
  buyItemTransformPosition_ = row.WorldCenter();
  if (goods["price_type"] == "iap") return BuyWithMoney();

  const auto on_answer = [this](bool yes) {
    // A no releases the store again. A yes keeps it locked through the delay, until
    // OnCompleteNormalItem.
    isRunPurchase_ = yes;
    if (!yes) return;
    Ui().ShowLoading(true);
    After(kSecondsBeforeBuying, [this] { OnCompleteNormalItem(); });
  };
  Ui().OpenConfirm(Text(kQuestion, goods["name_show"]), Guard(on_answer));
}

void UI_Store_List::BuyWithMoney() {
  const Callback<bool, std::string> done = BehindCover(
      Guard([this](bool ok, const std::string& error) { OnCompleteBuyRealMoney(ok, error); }));
  // Holds its own copy of the goods and does not use this window, so a payment is booked even if
  // the store has been closed meanwhile. Only the last step, which shows the result, is guarded.
  const auto on_payment = [goods = buyItemData_, done](bool paid, MarketTypes market,
                                                       const IAP_Manager::PurchaseData& data) {
    OnCompletePurchase(goods, paid, market, data, done);
  };
  Owner().Require<IAP_Manager>()->Purchase(buyItemData_["iap_id"], on_payment);
}

void UI_Store_List::OnCompleteBuyRealMoney(bool ok, const std::string& error) {
  isRunPurchase_ = false;
  if (!ok) {
    PlaySE("alert");
    // Trim removes the blanks that an empty error may leave at the end of the message.
    return Ui().OpenDialogue(std::string(Trim(Text(kPaymentFailed, error))));
  }
  PlaySE("get_cash");
  UI_Main_Top::FlyStars(buyItemTransformPosition_, kFlyingIcons);
  Ui().OpenResultItem(Text(kStarsArrived), MainSystem::Instance().SpriteIcons("cash"), false);
  UI_Main_Top::Refresh();
  // Built again so that the slots reflect the purchase; a pass just bought now shows its days
  // left.
  ShowStore(listType_);
  if (const auto home = FindInScene<Game_Manager>()) home->CheckGameValueOnServer();
}

void UI_Store_List::OnCompleteNormalItem() {
  Ui().ShowLoading(false);
  // Released here so that a player who is short, or a row of an unknown kind, does not leave the
  // store locked. AwaitAnswer sets it again when a call is really made.
  isRunPurchase_ = false;
  const std::string& currency = buyItemData_["price_type"];
  const int price = buyItemData_.Int("price_count_last");
  if (!CheckItemPrice(currency, price)) {
    PlaySE("alert");
    return;
  }

  // A row sells hearts, an item or a material. The material is paid in the row's own currency,
  // which is why only that call passes it on.
  const std::string& kind = buyItemData_["get_item_type"];
  const int id = buyItemData_.Int("get_item_id");
  const int count = buyItemData_.Int("get_item_count_last");
  if (kind == "heart") {
    Ajax_Store::BuyNormalHeart(price, count, AwaitAnswer([this] { OnHeartsBought(); }));
  } else if (kind == "item") {
    Ajax_Store::BuyNormalItem(price, id, count,
                              AwaitAnswer([this, id, count] { OnItemBought(id, count); }));
  } else if (kind == "material") {
    const RoomItemInfo material(RoomItemType::ITEM, id);
    Ajax_RoomStore::BuyItem(material, currency, price, count,
                            AwaitAnswer([this, id, count] { OnMaterialBought(id, count); }));
  }
}

Callback<bool> UI_Store_List::AwaitAnswer(Callback<> bought) {
  isRunPurchase_ = true;
  // The lock is lifted before the result is shown. A refusal never gets here, because
  // PurchaseHandler restarts the client instead.
  return PurchaseHandler(Guard([this, bought = std::move(bought)] {
    isRunPurchase_ = false;
    bought();
  }));
}

void UI_Store_List::OnHeartsBought() {
  PlaySE("get_heart");
  UI_Main_Top::FlyHearts(buyItemTransformPosition_, kFlyingIcons);
}

void UI_Store_List::OnItemBought(int id, int count) {
  ShowPurchase({RewardTypes::CONSUMABLE_ITEM, id, count});
  // The new list shows the raised count, and the check mark on an item that can be owned only
  // once. An open inventory is refreshed as well.
  ShowStore(StoreType::item);
  if (const auto inventory = FindInScene<UI_Item_Inventory>()) inventory->InitSlots();
}

void UI_Store_List::OnMaterialBought(int id, int count) {
  ShowPurchase({RewardTypes::FURNITURE, id, count});
  ShowStore(StoreType::material);
  UI_Carpenter::RefreshOpenShop();
}

}  // namespace plumtail
