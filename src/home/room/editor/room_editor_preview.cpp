/*
 * Opens a window with a room built in it and tries out one floor or wall paper there. A floor is
 * laid at once; a paper waits until the player picks a wall, and the install buttons go once it
 * hangs.
 */
#include "home/room/editor/room_editor_preview.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/room/room_view.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenRoomPreview(const RoomItemInfo& item) {
  Push<RoomEditor_Preview>("RoomPreview")->StartRoomPreview(item);
}

void RoomEditor_Preview::StartRoomPreview(const RoomItemInfo& info) {
  GameAdManager::Instance().RemoveBanner();
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  Find<Label>("textItemName")->SetText(info.ItemName);
  Room().Build();
  SetZoom();
  if (info.ItemType == RoomItemType::FLOOR) Room().Floor->InstallFloor(info.Id);
  if (info.ItemType == RoomItemType::WALL) {
    // The id is copied into the handler, because info is only a reference and the tap comes after
    // this method has returned.
    Room().Walls->OnOnClick = [this, id = info.Id](int index) { InstallWall(id, index); };
    Room().Walls->ActiveInstallButton(true);
  }
}

void RoomEditor_Preview::InstallWall(int id, int index) {
  Room().Walls->SetWall(id, index);
  Room().Walls->ActiveInstallButton(false);
}

// Puts back the banner that StartRoomPreview took down.
void RoomEditor_Preview::DestoryUI() {
  Destroy();
  GameAdManager::Instance().ShowBanner();
}

}  // namespace plumtail
