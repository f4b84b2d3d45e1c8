/*
 * Runs the room editor: it builds the room, seats the cats, switches between viewing, editing and
 * the tile display, and carries changes to the server. A change starts in a callback of
 * Controller_ or of the walls and floor, goes out through Ajax_RoomEdit, and reaches the room only
 * when the answer is good, by way of OnAnswer. editMode_ and tileMode_ decide what shows;
 * ToggleEditMode and ShowTileMode apply them. StartRoomEdit has to run before a piece is created,
 * and DestoryUI hands the room back to the home map.
 */
#include "home/room/editor/room_editor_manager.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "home/items/ui_room_store.h"
#include "home/map/home_manager.h"
#include "home/room/cats/room_cat_manager.h"
#include "home/room/editor/controller.h"
#include "home/room/editor/ui_room_inven.h"
#include "home/room/editor/ui_score_slot.h"
#include "home/room/item.h"
#include "home/room/room_view.h"
#include "net/calls/ajax_room.h"
#include "social/story/ui_tutorial.h"
#include "ui/behind_cover.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kShowRoomQuestion{"289"};
constexpr TextId kAlways{"290"};
constexpr TextId kOnlyWhenHome{"291"};
constexpr char kAskedKey[] = "SetMyRoomAlwaysShow";

// The tutorial points at these by name.
constexpr char kStoreButton[] = "MyRoomTutorialButton1";
constexpr char kInventoryButton[] = "MyRoomTutorialButton2";
constexpr char kEditButton[] = "MyRoomTutorialButton3";
constexpr char kCloseButton[] = "MyRoomTutorialButton4";

void AskOnceWhetherToShowRoom() {
  if (Load::LoadBool(kAskedKey)) return;
  Ui().OpenConfirm(Text(kShowRoomQuestion), Text(kAlways), Text(kOnlyWhenHome), [](bool always) {
    MainSystem::Instance().MyRoomAlwaysShow = always;
    MainSystem::SaveLocal_String("Setting_MyRoom", Format("{0}", always));
    // Saved only with an answer, so a question left without one comes up again.
    Save::SaveBool(kAskedKey, true);
    if (const auto home = FindInScene<Home_Manager>()) home->ChangeMyRoomEnableState(always);
  });
}

}  // namespace

void Interface_Manager::OpenRoomEditor() {
  Push<RoomEditor_Manager>("RoomEditor")->StartRoomEdit();
}

void Interface_Manager::OpenRoomInstallDirect(RoomItemInfo item) {
  // Ends only when no window is open, so it relies on each CloseWindowStep taking one away.
  while (!OpenWindows().empty()) {
    LogInfo("창닫기! {}", OpenWindows().back()->Owner().name);
    CloseWindowStep(true);
  }
  LogInfo("룸 오픈하기!");
  const Ref<RoomEditor_Manager> editor = Push<RoomEditor_Manager>("RoomEditor");
  editor->StartRoomEdit();
  editor->CreateFromInventory(item.Id, item.ItemType);
}

void RoomEditor_Manager::Configure(const LayoutElement& element) {
  viewTint_ = element.Tint("view-tint");
  editTint_ = element.Tint("edit-tint");
}

void RoomEditor_Manager::OnCreate() {
  RoomWindow::OnCreate();
  Controller_ = Find<Controller>("Controller");
  Cats_ = Find<RoomCat_Manager>("Cats");
  OnTap(*this, kStoreButton, [this] { OnClick_Store(); });
  OnTap(*this, kInventoryButton, [this] { OnClick_Inventory(); });
  OnTap(*this, kEditButton, [this] { OnClick_EditMode(); });
  OnTap(*this, kCloseButton, [this] { OnClick_Close(); });
  OnTap(*this, "ViewButton", [this] { OnClick_EditMode(); });
  OnTap(*this, "TileOnButton", [this] { OnClick_TileColor(); });
  OnTap(*this, "TileOffButton", [this] { OnClick_TileColor(); });
  OnTap(*this, "ButtonCarpenter", [this] { OnClick_OpenCarpenter(); });
  // The store buttons send id 0 down the same path that hangs a paper or lays a floor.
  Room().Walls->OnOnClickStore = [this](int index) { InstallWall(0, index); };
  Room().Floor->OnOnClickStore = [this] { InstallFloor(0); };
}

void RoomEditor_Manager::StartRoomEdit() {
  const MainSystem& main = MainSystem::Instance();
  Ui().isRoomEdit = true;
  Find<Image>("imageBackgroundPattern")->SetSprite(main.SpriteTownFrame(main.User.TownFrameID));
  Find<Image>("ButtonCarpenter/Icon")->SetSprite(main.SpriteIcons("ui_room_carpenter"));

  Room().BuildForCats([this](Item& item) { OnClickItem(item); });
  // Cats sit on the furniture, so the pieces are built first. ToggleEditMode follows because it
  // shows or hides both.
  Cats_->Init();
  ToggleEditMode(editMode_);
  SetZoom();

  if (Tuto_Manager::Instance().isCompleteTutorialForMyRoom) return AskOnceWhetherToShowRoom();
  Tuto_Manager::Instance().isTutorialForMyRoomIng = true;
  if (const auto guide = FindInScene<UI_Tutorial>()) guide->StartTutorialMyRoom();
}

void RoomEditor_Manager::DestoryUI() {
  // Closing these panels only hides them, so they have to be destroyed with the editor.
  if (roomInven_) roomInven_->Destroy();
  if (roomStore_) roomStore_->Destroy();
  Cats_->Clear();
  Destroy();
  if (const auto home = FindInScene<Home_Manager>()) home->RefreshRoom();
  Ui().isRoomEdit = false;
}

// --- Modes

void RoomEditor_Manager::ToggleEditMode(bool active) {
  editMode_ = active;
  if (!active) {
    tileMode_ = false;
    Room().Walls->ActiveInstallButton(false);
    // Cancelling a carried piece shows the store buttons again, so it comes before
    // ActiveStoreButtons below hides them. tileMode_ is already false by then, which lets
    // ResetItemControl show the pieces.
    Controller_->Cancel();
  }
  Find<Image>("imageBackgroundPattern")->tint = active ? editTint_ : viewTint_;
  for (const char* name : {"editModeText", "GridLines", "ViewButton"})
    Find(name)->SetActive(active);
  for (const char* name : {kEditButton, kCloseButton}) Find(name)->SetActive(!active);
  ActiveStoreButtons(active);
  Room().Items->ToggleItemEvents(active);
  ShowTileMode();
}

void RoomEditor_Manager::ShowTileMode() {
  Find("TileOnButton")->SetActive(editMode_ && tileMode_);
  Find("TileOffButton")->SetActive(editMode_ && !tileMode_);
  Room().Tiles->ToggleTiles(tileMode_);
  Room().Items->ToggleItems(!tileMode_);
  // Cats show only with both modes off. With editing on and tiles off, the TileOff button and the
  // pieces show and the cats do not.
  Cats_->ToggleCat(!editMode_ && !tileMode_);
}

void RoomEditor_Manager::ActiveStoreButtons(bool active) {
  Room().Walls->ActiveStoreButton(active);
  Room().Floor->ActiveStoreButton(active);
}

void RoomEditor_Manager::OnClick_EditMode() {
  PlaySE("touch");
  ToggleEditMode(!editMode_);
}

void RoomEditor_Manager::OnClick_TileColor() {
  PlaySE("touch");
  tileMode_ = !tileMode_;
  ShowTileMode();
}

// --- Other windows

bool RoomEditor_Manager::ReopenPanel(const Ref<Window>& kept) {
  PlaySE("touch");
  Controller_->Cancel();
  Room().Items->ToggleItemEvents(false);
  Room().Walls->ActiveInstallButton(false);
  // False tells the caller to create the panel and set its OnClose. A kept one has both, so
  // enabling it and putting it back on the window stack is enough.
  if (!kept) return false;
  kept->SetActive(true);
  Ui().PushWindowExternal(*kept);
  return true;
}

Callback<> RoomEditor_Manager::RestoreMode() {
  // Setting the same mode again turns back on what ReopenPanel turned off, such as the pieces'
  // touch events in edit mode.
  return Guard([this] { ToggleEditMode(editMode_); });
}

void RoomEditor_Manager::OnClick_Inventory() {
  if (ReopenPanel(roomInven_)) return;
  roomInven_ = Ui().OpenRoomInventory();
  roomInven_->Owner().Require<UI_RoomInven>()->OnClose = RestoreMode();
}

void RoomEditor_Manager::OnClick_Store() {
  if (ReopenPanel(roomStore_)) return;
  roomStore_ = Ui().OpenRoomStore();
  roomStore_->Owner().Require<UI_RoomStore>()->OnClose = RestoreMode();
}

void RoomEditor_Manager::OnClick_OpenCarpenter() {
  PlaySE("touch");
  Ui().OpenCarpenter();
}

// --- Answers

Callback<bool> RoomEditor_Manager::OnAnswer(Callback<> accepted) {
  return Guard([this, accepted](bool ok) {
    // A refusal changes nothing: the carried piece stays with the controller, and the player can
    // try again or cancel.
    if (!ok) return ShowAlert();
    // The change goes in first, so that UpdateScore comes after it. The store buttons come back
    // here because OnClickItem and CreateFromInventory hid them.
    accepted();
    ActiveStoreButtons(editMode_);
    Find<UI_ScoreSlot>("ScoreSlot")->UpdateScore();
  });
}

Callback<bool> RoomEditor_Manager::CoveredUntilAnswer(Callback<> accepted) {
  return BehindCover(OnAnswer(std::move(accepted)));
}

// --- A piece that is in the room

void RoomEditor_Manager::OnClickItem(Item& item) {
  if (!Controller_->SetTarget(item)) return;
  PlaySE("touch");
  // Set at each selection, because the same controller also serves pieces from the storage, with
  // other callbacks.
  Controller_->onClickOK = std::bind_front(&RoomEditor_Manager::FromMapOK, this);
  Controller_->onClickCancel = std::bind_front(&RoomEditor_Manager::FromMapCancel, this);
  Controller_->onClickInven = std::bind_front(&RoomEditor_Manager::FromMapInventory, this);
  Room().Walls->ActiveInstallButton(false);
  ActiveStoreButtons(false);
}

void RoomEditor_Manager::FromMapOK(Item& item, Tile& tile) {
  // Install waits for a good answer, so GetMainTile below is read before it and the request names
  // both the old tile and the new.
  const auto move = [this, piece = Ref<Item>(item), anchor = Ref<Tile>(tile)] {
    piece->Install(*anchor);
    ResetItemControl();
  };
  Ajax_RoomEdit::MapToMap(item.Info.Id, item.GetMainTile()->Index, tile.Index, item.Flipped(),
                          CoveredUntilAnswer(move));
}

void RoomEditor_Manager::FromMapCancel(Item& item) {
  item.CancelMove();
  ResetItemControl();
  ActiveStoreButtons(true);
}

// There is no cover for this one, yet a second tap would count the piece twice.
void RoomEditor_Manager::FromMapInventory(Item& item) {
  const Ref<Node> shield = Find("InputShield");
  shield->SetActive(true);
  Ui().isLockBackKey = true;
  const auto answer = OnAnswer([this, piece = Ref<Item>(item)] { DiscardCarried(*piece); });
  Ajax_RoomEdit::MapToInventory(item.Info.Id, item.GetMainTile()->Index, item.Flipped(),
                                [shield, answer](bool ok) {
                                  // Both locks are lifted before the answer is handled and
                                  // whatever it is, so a refusal cannot leave the editor blocked.
                                  if (shield) shield->SetActive(false);
                                  Ui().OnCompleteUnlockBackKey();
                                  answer(ok);
                                });
}

void RoomEditor_Manager::ResetItemControl() {
  Controller_->ClearTarget();
  Room().Items->ToggleItems(!tileMode_);
  Room().Tiles->SortItemsDepth();
}

void RoomEditor_Manager::DiscardCarried(Item& item) {
  // The controller lets go first, as ClearTarget still has to take the drag handlers off the
  // piece.
  Controller_->ClearTarget();
  ItemObjectPool::Add(item);
}

// --- An item from the storage

void RoomEditor_Manager::CreateFromInventory(int id, RoomItemType type) {
  // A floor has no place to choose, so it is asked for at once without edit mode.
  if (type == RoomItemType::FLOOR) return InstallFloor(id);
  ToggleEditMode(true);
  // Follows ToggleEditMode, which has just shown them.
  ActiveStoreButtons(false);
  if (type == RoomItemType::WALL) {
    // The paper is known but not the wall: the install button tapped supplies the index.
    Room().Walls->OnOnClick = [this, id](int index) { InstallWall(id, index); };
    return Room().Walls->ActiveInstallButton(true);
  }
  Controller_->SetTarget(Room().Items->CreateItem(id, [this](Item& item) { OnClickItem(item); }));
  Controller_->onClickOK = std::bind_front(&RoomEditor_Manager::FromInventoryOK, this);
  Controller_->onClickCancel = std::bind_front(&RoomEditor_Manager::FromInventoryCancel, this);
  // The piece is not in the room yet, so putting it away is the same as cancelling and sends no
  // request.
  Controller_->onClickInven = Controller_->onClickCancel;
}

void RoomEditor_Manager::FromInventoryOK(Item& item, Tile& tile) {
  const auto place = [this, piece = Ref<Item>(item), anchor = Ref<Tile>(tile)] {
    piece->Install(*anchor);
    piece->CreateCatPoints(false);
    ResetItemControl();
  };
  Ajax_RoomEdit::InventoryToMap(item.Info.Id, tile.Index, item.Flipped(),
                                CoveredUntilAnswer(place));
}

void RoomEditor_Manager::FromInventoryCancel(Item& item) {
  DiscardCarried(item);
  ActiveStoreButtons(true);
}

// --- Walls and floor

void RoomEditor_Manager::InstallWall(int id, int index) {
  // Hanging the paper that is already there sends nothing and only hides the install buttons.
  if (WallParent::PaperOf(index) == id) return Room().Walls->ActiveInstallButton(false);
  const auto hang = [this, id, index] {
    Room().Walls->SetWall(id, index);
    Room().Walls->ActiveInstallButton(false);
  };
  Ajax_RoomEdit::SaveWall(id, index, CoveredUntilAnswer(hang));
}

void RoomEditor_Manager::InstallFloor(int id) {
  // A floor that is already down sends nothing either, and that includes id 0.
  if (RoomItemInventory::Floor == id) return;
  Ajax_RoomEdit::SaveFloor(id, CoveredUntilAnswer([this, id] { Room().Floor->InstallFloor(id); }));
}

}  // namespace plumtail
