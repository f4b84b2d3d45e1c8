#pragma once

#include "home/room/editor/room_window.h"

namespace plumtail {

struct RoomItemInfo;

// Shows how a wall paper or a flooring from the store would look. It changes nothing.
class RoomEditor_Preview final : public RoomWindow {
 public:
  void StartRoomPreview(const RoomItemInfo& info);
  void InstallWall(int id, int index);
  void DestoryUI() override;
};

}  // namespace plumtail
