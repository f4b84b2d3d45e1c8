#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

class RoomCat;

// Brings the player's cat and its visitors into the room. Visitors stay for a while and then keep
// away for a while, and both periods last across restarts. Its node is the layer in which cats are
// carried.
class RoomCat_Manager final : public Component {
 public:
  void Init();
  void Clear();

  void ToggleCat(bool active);
  void ToggleCatEvent(bool active);

  // Each does nothing when there is no such cat in the room.
  void MyCatReadyHeart();
  void FriendCatsReadyHeart();

  // The player's own comes first.
  std::vector<Ref<RoomCat>> CatsInRoom() const;

 private:
  RoomCat& CreateCat(int id);
  void CreateVisitors();
  void OnClickEvent(RoomCat& cat);
  void OnClickHeart(RoomCat& cat);

  Ref<RoomCat> myCat_;
  std::vector<Ref<RoomCat>> friendCats_;
};

}  // namespace plumtail
