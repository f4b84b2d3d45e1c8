#pragma once

#include "core/player/room_item.h"
#include "engine/color.h"
#include "home/room/editor/room_window.h"

namespace plumtail {

class Controller;
class Item;
class RoomCat_Manager;
class Tile;

// The room's own screen. In view mode the cats are in; in edit mode the player moves furniture and
// changes the walls and the floor. Every change is sent first, and made when the server accepts it.
class RoomEditor_Manager final : public RoomWindow {
 public:
  void StartRoomEdit();
  void DestoryUI() override;

  // Takes a stored item out: furniture to be carried, a paper to choose its wall, a floor at once.
  void CreateFromInventory(int id, RoomItemType type);
  // Id 0 puts what is there away.
  void InstallWall(int id, int index);
  void InstallFloor(int id);

  // To view mode; a piece that is being carried out of storage stays there.
  void LeaveEditMode() {
    if (editMode_) ToggleEditMode(false);
  }

  void OnClick_EditMode();
  void OnClick_TileColor();
  void OnClick_Inventory();
  void OnClick_Store();
  void OnClick_OpenCarpenter();

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;

  void ToggleEditMode(bool active);
  void ShowTileMode();
  void ActiveStoreButtons(bool active);
  // True when the kept window existed, and is now open again.
  bool ReopenPanel(const Ref<Window>& kept);
  Callback<> RestoreMode();

  void OnClickItem(Item& item);
  void FromMapOK(Item& item, Tile& tile);
  void FromMapCancel(Item& item);
  void FromMapInventory(Item& item);
  void FromInventoryOK(Item& item, Tile& tile);
  void FromInventoryCancel(Item& item);
  void ResetItemControl();
  void DiscardCarried(Item& item);

  // The handler of a change: it alerts when the change is refused.
  Callback<bool> OnAnswer(Callback<> accepted);
  // The same, with the loading cover up until the answer.
  Callback<bool> CoveredUntilAnswer(Callback<> accepted);

  Ref<Controller> Controller_;
  Ref<RoomCat_Manager> Cats_;
  Ref<Window> roomInven_;
  Ref<Window> roomStore_;
  Color viewTint_;
  Color editTint_;
  bool editMode_ = false;
  // The furniture is hidden, and the tiles that it takes are shown.
  bool tileMode_ = false;
};

}  // namespace plumtail
