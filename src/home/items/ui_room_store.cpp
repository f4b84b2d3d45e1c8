/*
 * Runs the store's tabs and its purchases. Each list records its category, and the type or set it
 * needs, so that Show can later bring the same list back. The list of sets has a container of its
 * own, while new pieces, single types and the pieces of one set share ContentsUnit_ and reuse its
 * slots. A piece's slot calls BuySlot, which asks the player, and Buy then places the order, shows
 * the result and rewrites the counts.
 */
#include "home/items/ui_room_store.h"

#include "core/data/lookups.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "home/items/item_deals.h"
#include "home/items/room_store_slots.h"
#include "net/calls/ajax_room.h"
#include "ui/interface_manager.h"
#include "ui/views/reused_slots.h"

namespace plumtail {
namespace {

constexpr TextId kBuyQuestion{"238"};
constexpr TextId kBought{"6"};
constexpr int kPiecesPerPurchase = 1;

// Any category but WALL and FLOOR counts as ITEM, so a piece of a new category would be treated as
// furniture.
RoomItemType TypeOf(const Row& piece) {
  if (piece["category"] == "WALL") return RoomItemType::WALL;
  return piece["category"] == "FLOOR" ? RoomItemType::FLOOR : RoomItemType::ITEM;
}

const Rows& RowsOf(RoomItemType type) {
  if (type == RoomItemType::WALL) return Db().DB_RoomWallByIndex;
  return type == RoomItemType::FLOOR ? Db().DB_RoomFloorByIndex : Db().DB_RoomItemByIndex;
}

}  // namespace

Ref<Window> Interface_Manager::OpenRoomStore() { return Push("RoomStore"); }

void UI_RoomStore::OnCreate() {
  Scroll_ = Find<ScrollView>("Scroll");
  ContentsSet_ = Find("ContentsSet");
  ContentsUnit_ = Find("ContentsUnit");
  OnTap(*this, "TabNew", [this] { OnClick_New(); });
  OnTap(*this, "TabSets", [this] { OnClick_Set(); });
  OnTap(*this, "TabFurniture", [this] { OnClick_Category(RoomItemType::ITEM); });
  OnTap(*this, "TabWalls", [this] { OnClick_Category(RoomItemType::WALL); });
  OnTap(*this, "TabFloors", [this] { OnClick_Category(RoomItemType::FLOOR); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_RoomStore::OnEnable() {
  EditorPanel::OnEnable();
  ScaleIn();
}

void UI_RoomStore::Show() {
  switch (currentCategory_) {
    case Category::NEW:
      return ShowNewSlots();
    case Category::ITEM:
      return ShowUnitSlots();
    case Category::SET_LIST:
      return ShowSetList();
    case Category::SET_UNIT:
      return ShowSetSlots(currentSetId_);
  }
}

void UI_RoomStore::ShowNewSlots() {
  currentCategory_ = Category::NEW;
  SetScroll(false);
  ShowSlots(Db().DB_RoomNewItemByID);
}

void UI_RoomStore::ShowUnitSlots() {
  currentCategory_ = Category::ITEM;
  SetScroll(false);
  ShowSlots(RowsOf(currentType_));
}

void UI_RoomStore::ShowSetList() {
  currentCategory_ = Category::SET_LIST;
  SetScroll(true);
  size_t shown = 0;
  for (const Row& set : Db().DB_RoomItemSetByIndex) {
    SlotAt<RoomStoreSetSlot>(*ContentsSet_, shown++, "RoomStoreSetSlot")
        .Init(set.Int("id"), [this](int setId) { ShowSetSlots(setId); });
  }
  HideOthers(*ContentsSet_, shown);
  Find("TextEmpty")->SetActive(shown == 0);
}

void UI_RoomStore::ShowSetSlots(int setId) {
  currentCategory_ = Category::SET_UNIT;
  // Kept for Show, which has no id of its own to pass.
  currentSetId_ = setId;
  SetScroll(false);
  // A set without pieces leaves the list as it was.
  if (const Rows* pieces = Db().DB_RoomBySetID.Find(setId)) ShowSlots(*pieces);
}

// Exactly one container shows at a time. Both use one scroll view, so without the jump to the top
// a list could open at the position left by the last one.
void UI_RoomStore::SetScroll(bool setItem) {
  ContentsSet_->SetActive(setItem);
  ContentsUnit_->SetActive(!setItem);
  Scroll_->ScrollToTop();
}

void UI_RoomStore::ShowSlots(const Rows& rows) {
  // Counts filled slots rather than rows. Of 10 rows with 2 priced "none", slots 0 to 7 are
  // filled, shown ends at 8, and HideOthers deals with slots left over from a longer list.
  size_t shown = 0;
  for (const Row& piece : rows) {
    if (piece["price_type"] == "none") continue;
    SlotAt<RoomStoreSlot>(*ContentsUnit_, shown++, "RoomStoreSlot")
        .Init(TypeOf(piece), piece.Int("id"), [this](const RoomItemInfo& info) { BuySlot(info); });
  }
  HideOthers(*ContentsUnit_, shown);
  Find("TextEmpty")->SetActive(shown == 0);
}

// Visits every child, shown or not, so each child of ContentsUnit_ has to carry a RoomStoreSlot.
void UI_RoomStore::Refresh() {
  for (const Ref<Node>& slot : ContentsUnit_->Children()) slot->Require<RoomStoreSlot>()->Refresh();
}

// Copies info into the callback, because the answer comes later and the reference may be gone by
// then. Only the answer 1 buys.
void UI_RoomStore::BuySlot(const RoomItemInfo& info) {
  Ui().OpenItemBuy(info, Text(kBuyQuestion), Guard([this, info](int answer) {
                     if (answer == 1) Buy(info);
                   }));
}

void UI_RoomStore::Buy(const RoomItemInfo& info) {
  const auto bought = Guard([this, info] {
    PlaySE("get_item");
    Ui().OpenResultItem(Text(kBought, Format("{0} x{1}", info.ItemName, kPiecesPerPurchase)), info);
    Refresh();
  });
  Ajax_RoomStore::BuyItem(info, kPiecesPerPurchase, CoveredDeal(bought));
}

void UI_RoomStore::OnClick_New() {
  PlaySE("touch");
  ShowNewSlots();
}

void UI_RoomStore::OnClick_Set() {
  PlaySE("touch");
  ShowSetList();
}

void UI_RoomStore::OnClick_Category(RoomItemType type) {
  PlaySE("touch");
  // Set first, since ShowUnitSlots picks its table by it.
  currentType_ = type;
  ShowUnitSlots();
}

}  // namespace plumtail
