/*
 * Paints the walls and the floor with the player's coverings and passes taps on their buttons on
 * to the callbacks. The ids are read from RoomItemInventory at the time of each call, and nothing
 * here writes them. A tap plays a sound and calls out, no more, so whoever changes a covering must
 * also repaint the surface and set the store buttons again.
 */
#include "home/room/room_surfaces.h"

#include "core/player/room_item_inventory.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "home/room/image_loader.h"

namespace plumtail {
namespace {

constexpr int kWalls[] = {RoomItemInventory::kLeftWall, RoomItemInventory::kRightWall};
constexpr float kInstallButtonScale = 0.7f;

// An id without a row in the tables gets the bare picture. Id 0 has no case of its own and is bare
// by the same rule, so the tables must not give it a row.
void Cover(const Node& surface, RoomItemType type, int id, const std::string& bare) {
  // The server's room may hold what these tables do not know yet.
  const bool is_known = RoomItemRows(type).Find(id) != nullptr;
  ImageLoader::GetSprite(is_known ? RoomItemInfo(type, id).ImageName : bare,
                         *surface.Require<Image>());
}

}  // namespace

// Every index but the left wall's answers with the right wall's paper; a wrong index is not
// reported.
int WallParent::PaperOf(int index) {
  return index == RoomItemInventory::kLeftWall ? RoomItemInventory::WallLeft
                                               : RoomItemInventory::WallRight;
}

void WallParent::OnCreate() {
  for (const int index : kWalls) {
    // The index is captured by value, because the loop variable is gone by the time of a tap.
    Wall(index).Find<Button>("btn_install")->OnTap([this, index] { OnClick_Wall(index); });
    Wall(index).Find<Button>("btn_store")->OnTap([this, index] { OnClick_StoreWall(index); });
  }
}

void WallParent::Init() {
  for (const int index : kWalls) SetWall(PaperOf(index), index);
}

void WallParent::SetWall(int id, int index) {
  Cover(Wall(index), RoomItemType::WALL, id, "wall_default");
}

void WallParent::ActiveInstallButton(bool active) {
  for (const int index : kWalls) Wall(index).Find("btn_install")->SetActive(active);
}

void WallParent::ActiveStoreButton(bool active) {
  for (const int index : kWalls) {
    Wall(index).Find("btn_store")->SetActive(active && PaperOf(index) != 0);
  }
}

// Dividing by the zoom cancels it: at a zoom of 2 the button gets 0.7 / 2 = 0.35 and is drawn at
// 0.7 again. The zoom must not be 0.
void WallParent::ScaleButtonSize(float scale) {
  for (const int index : kWalls) {
    // The right wall is mirrored; mirroring its button again keeps the label readable.
    Wall(index).Find("btn_install")->scale = Wall(index).scale * kInstallButtonScale / scale;
  }
}

void WallParent::OnClick_Wall(int index) {
  PlaySE("touch");
  Call(OnOnClick, index);
}

void WallParent::OnClick_StoreWall(int index) {
  PlaySE("touch");
  Call(OnOnClickStore, index);
}

void Floor::OnCreate() {
  OnTap(*this, "btn_store", [this] { OnClick_StoreFloor(); });
}

void Floor::Init() { InstallFloor(RoomItemInventory::Floor); }

void Floor::InstallFloor(int id) { Cover(Owner(), RoomItemType::FLOOR, id, "floor_default"); }

void Floor::ActiveStoreButton(bool active) {
  Find("btn_store")->SetActive(active && RoomItemInventory::Floor != 0);
}

void Floor::OnClick_StoreFloor() {
  PlaySE("touch");
  Call(OnOnClickStore);
}

}  // namespace plumtail
