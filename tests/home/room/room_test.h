#pragma once

#include <memory>

#include "core/player/room_item_inventory.h"
#include "core/save/plain_store.h"
#include "home/room/editor/room_editor_manager.h"
#include "home/room/item.h"
#include "home/room/room_view.h"
#include "net/gateway/http_manager.h"
#include "support/map_test.h"
#include "support/scripted_server.h"
#include "ui/interface_manager.h"

namespace plumtail {

// The home scene, with a room that the test furnishes and a server that accepts every change.
class RoomTest : public MapTest {
 protected:
  static constexpr int kCushion = 1001;    // 1x1, one seat
  static constexpr int kSofa = 1002;       // 2x1, one seat of two places
  static constexpr int kBookshelf = 1005;  // 2x1, a high seat
  static constexpr int kLamp = 1006;       // 1x1, no seat
  static constexpr int kFireplace = 1007;  // 2x1, animated
  static constexpr int kBoat = 1012;       // 3x1, two seats

  RoomTest() {
    Save::SaveBool("SetMyRoomAlwaysShow", true);
    player.Wait(1);
    main.GameServerURL = server.Address();
    HttpManager::Instance()->Initialize(3);
    HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
    server.AnswerResult(0);
  }

  static void Furnish(int id, int x, int y, bool flipped = false) {
    RoomItemInventory::AddItemToMap(id, y * kRoomSide + x, flipped);
  }
  static int Stored(int id) {
    return RoomItemInventory::GetInventoryItemCount(RoomItemType::ITEM, id);
  }

  static RoomEditor_Manager& Editor() { return *FindInScene<RoomEditor_Manager>(); }
  static RoomView& Room() { return Editor().Room(); }
  static Tile& TileAt(int x, int y) { return Room().Tiles->GetTileByPosition(x, y); }
  static Vec2 Over(int x, int y) { return TileAt(x, y).Owner().WorldPosition(); }

  void Open() {
    Ui().OpenRoomEditor();
    player.Step();
  }
  void OpenForEditing() {
    Open();
    player.Tap("MyRoomTutorialButton3");
  }
  void Reopen() {
    Editor().OnClick_Close();
    Open();
  }
  void TapAndAwaitAnswer(std::string_view button) {
    player.Tap(button);
    player.Until([] { return !Ui().isShowLoading() && !Ui().isLockBackKey; }, "the answer");
    player.Step();
  }
  // Takes hold of the node wherever it can be reached.
  void DragBy(std::string_view name, Vec2 way) {
    const Vec2 from = player.Reach(name);
    player.Drag(from, from + way);
  }

  ScriptedServer server;
};

}  // namespace plumtail
