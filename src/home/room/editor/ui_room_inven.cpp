/*
 * Fills the storage panel with a row for each kind of item in the chosen tab that has some left.
 * Show deals the stock out to reused rows, hides those left over, and shows the empty text when
 * nothing is listed. A row knows only its item and two callbacks; behind them, the panel opens the
 * item's dialogue for a sale, or closes itself and passes the item on to the room editor.
 */
#include "home/room/editor/ui_room_inven.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/player/room_item_inventory.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/items/item_display.h"
#include "home/room/editor/room_editor_manager.h"
#include "ui/interface_manager.h"
#include "ui/views/reused_slots.h"

namespace plumtail {
namespace {

// The names are also part of the tab nodes' names, such as "Tab_WALL", so a change here breaks the
// lookup in UI_RoomInven::OnCreate.
std::string_view NameOf(RoomItemType type) {
  return type == RoomItemType::ITEM ? "ITEM" : type == RoomItemType::WALL ? "WALL" : "FLOOR";
}

}  // namespace

Ref<Window> Interface_Manager::OpenRoomInventory() { return Push("RoomInventory"); }

void RoomInvenSlot::OnCreate() {
  OnTap(*this, "ButtonSell", [this] { OnClick_Sell(); });
  OnTap(*this, "ButtonInstall", [this] { OnClick_Install(); });
}

void RoomInvenSlot::Init(RoomItemType type, int id, Callback<RoomItemInfo> onOnClickSell,
                         Callback<RoomItemInfo> onOnClickInstall) {
  // A reused row that still holds the same item keeps its look and its old callbacks, so the new
  // ones must do the same as those. The count can change while the item stays, and is therefore
  // read again each time.
  if (Info.ItemType != type || Info.Id != id) {
    Info = RoomItemInfo(type, id);
    onOnClickSell_ = std::move(onOnClickSell);
    onOnClickInstall_ = std::move(onOnClickInstall);
    SetInfo();
  }
  Refresh();
}

void RoomInvenSlot::SetInfo() {
  Owner().name = Format("Stored_{0}", Info.Id);
  ShowPieceSummary(Owner(), Info);
}

void RoomInvenSlot::Refresh() {
  const int count = UnplacedCount(Info);
  SetActive(count > 0);
  Find<Label>("Count")->SetText(OwnedText(count));
}

void RoomInvenSlot::OnClick_Sell() {
  PlaySE("touch");
  Call(onOnClickSell_, Info);
}

void RoomInvenSlot::OnClick_Install() {
  PlaySE("touch");
  Call(onOnClickInstall_, Info);
}

void UI_RoomInven::OnCreate() {
  Scroll_ = Find<ScrollView>("Scroll");
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  for (const RoomItemType type : {RoomItemType::ITEM, RoomItemType::WALL, RoomItemType::FLOOR}) {
    OnTap(*this, Format("Tab_{0}", NameOf(type)), [this, type] { OnClick_Category(type); });
  }
}

void UI_RoomInven::Show() {
  Node& contents = Scroll_->Content();
  size_t used = 0;
  for (const auto& [id, count] : RoomItemInventory::OnInventory(currentType_)) {
    // An id without a row in the item table cannot be shown. Skipped entries do not raise "used",
    // so the listed rows follow each other without gaps.
    if (count <= 0 || !RoomItemRows(currentType_).Find(id)) continue;
    SlotAt<RoomInvenSlot>(contents, used++, "RoomInvenSlot")
        .Init(
            currentType_, id, [this](const RoomItemInfo& info) { SellSlot(info); },
            [this](const RoomItemInfo& info) { InstallSlot(info); });
  }
  HideOthers(contents, used);
  Find("textEmpty")->SetActive(used == 0);
}

// A trade may also have brought something new, so the rows are dealt out again.
void UI_RoomInven::Refresh() { Show(); }

void UI_RoomInven::SellSlot(const RoomItemInfo& info) {
  Ui().OpenRoomItemInfo(info, Guard([this] { Refresh(); }),
                        Guard([this](const RoomItemInfo& chosen) { InstallSlot(chosen); }));
}

// The item is taken by value, so it stays valid after Close, whatever becomes of the row that it
// came from.
void UI_RoomInven::InstallSlot(RoomItemInfo info) {
  LogInfo("OnClick_Install");
  Close();
  if (const auto roomEditor = FindInScene<RoomEditor_Manager>()) {
    roomEditor->CreateFromInventory(info.Id, info.ItemType);
  }
}

void UI_RoomInven::OnClick_Category(RoomItemType type) {
  LogInfo("OnClick_Category {}", NameOf(type));
  PlaySE("touch");
  Scroll_->ScrollToTop();
  // Show reads the current type, so it has to be set first.
  currentType_ = type;
  Show();
}

}  // namespace plumtail
