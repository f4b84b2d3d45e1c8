#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "core/player/room_item.h"

namespace plumtail {

// The player's room and the pieces in storage, as the server's answers have left them.
class RoomItemInventory {
 public:
  // By id, in the order of arrival.
  using Counts = OrderedMap<int32_t, int32_t>;

  static constexpr int32_t kLeftWall = 0;
  static constexpr int32_t kRightWall = 1;

  RoomItemInventory() = delete;

  // --- The room

  // 0 is the plain wall or floor. SetWall and SetFloor also keep the counts and the score.
  static inline int32_t WallLeft = 0;
  static inline int32_t WallRight = 0;
  static inline int32_t Floor = 0;

  static std::vector<RoomItemData>& OnMap() { return onMap_; }
  static int32_t GetMapItemCount(RoomItemType type, int32_t id);

  // A piece that does not fit the room is kept, with a warning, and scores nothing.
  static void AddItemToMap(int32_t id, int32_t index, bool flipped);
  static void RemoveItemFromMap(int32_t id, int32_t index);
  static void SetWall(int32_t id, int32_t index);
  static void SetFloor(int32_t id);
  static void ClearMapData();

  // --- Storage

  static const Counts& OnInventoryItem() { return unplaced_[RoomItemType::ITEM]; }
  static const Counts& OnInventoryWall() { return unplaced_[RoomItemType::WALL]; }
  static const Counts& OnInventoryFloor() { return unplaced_[RoomItemType::FLOOR]; }
  static const Counts& OnInventory(RoomItemType type) { return unplaced_[type]; }
  static int32_t GetInventoryItemCount(RoomItemType type, int32_t id);
  // Placed or not.
  static int32_t GetOwnedCount(RoomItemType type, int32_t id) {
    return GetInventoryItemCount(type, id) + GetMapItemCount(type, id);
  }

  static void AddItemToInventory(RoomItemType type, int32_t id, int32_t count);
  static void RemoveItemFromInventory(RoomItemType type, int32_t id, int32_t count);
  static void ClearInventoryData();

  // --- Comfort

  static int32_t GetMapScore() { return onMapScore_; }
  // Works out the tickets' bonuses, which keep their old values until this is called.
  static void SetScoreTicket();
  // By a ticket's "score_type".
  static int32_t GetMapScoreForTicket(std::string_view type);
  // All of them, in the order of the table's columns.
  static const OrderedMap<std::string, int32_t>& OnMapScoreByTicket() {
    return onMapScoreByTicket_;
  }

 private:
  static void Cover(int32_t& surface, RoomItemType type, int32_t id);

  static inline std::vector<RoomItemData> onMap_;
  static inline std::map<RoomItemType, Counts> placed_;
  static inline std::map<RoomItemType, Counts> unplaced_;
  static inline int32_t onMapScore_ = 0;
  static inline OrderedMap<std::string, int32_t> onMapScoreByTicket_;
};

}  // namespace plumtail
