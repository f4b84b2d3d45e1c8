/*
 * Holds the room and the storage as shared static state: a list of placed pieces, counts by type
 * and id, and a running comfort score. Changes to the room adjust the counts and the score by the
 * difference instead of recounting, so what was added must later be subtracted with the same
 * value. Storage is counted apart, and moving a piece takes one call for each side. SetScoreTicket
 * turns the score into ticket bonuses and has to run again once the score has changed.
 */
#include "core/player/room_item_inventory.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "core/data/tables.h"

namespace plumtail {
namespace {

// The server's room may hold what these tables do not know yet.
int32_t ScoreOf(RoomItemType type, int32_t id) {
  const Row* row = RoomItemRows(type).Find(id);
  return row ? row->Int("score") : 0;
}

int32_t ScoreOf(const RoomItemData& piece) {
  return piece.FitsRoom() ? ScoreOf(RoomItemType::ITEM, piece.Id) : 0;
}

int32_t CountIn(const RoomItemInventory::Counts& counts, int32_t id) {
  return counts.contains(id) ? counts.at(id) : 0;
}

}  // namespace

int32_t RoomItemInventory::GetMapItemCount(RoomItemType type, int32_t id) {
  return CountIn(placed_[type], id);
}

void RoomItemInventory::AddItemToMap(int32_t id, int32_t index, bool flipped) {
  const RoomItemData piece{index, id, flipped};
  if (!piece.FitsRoom())
    LogWarning("Furniture {} on tile {} is unknown or off the grid", id, index);
  onMap_.push_back(piece);
  ++placed_[RoomItemType::ITEM][id];
  onMapScore_ += ScoreOf(piece);
}

void RoomItemInventory::RemoveItemFromMap(int32_t id, int32_t index) {
  const auto piece = std::ranges::find_if(
      onMap_, [&](const RoomItemData& placed) { return placed.Id == id && placed.Index == index; });
  // If several pieces share id and tile, only the first goes. Its score is read before the erase,
  // which invalidates the iterator.
  if (piece == onMap_.end()) return;
  --placed_[RoomItemType::ITEM][id];
  onMapScore_ -= ScoreOf(*piece);
  onMap_.erase(piece);
}

void RoomItemInventory::SetWall(int32_t id, int32_t index) {
  Cover(index == kLeftWall ? WallLeft : WallRight, RoomItemType::WALL, id);
}

void RoomItemInventory::SetFloor(int32_t id) { Cover(Floor, RoomItemType::FLOOR, id); }

void RoomItemInventory::Cover(int32_t& surface, RoomItemType type, int32_t id) {
  // The old covering is taken off before the new one is counted, so laying the same id again
  // changes nothing. One paper on both walls counts twice.
  if (surface > 0) {
    --placed_[type][surface];
    onMapScore_ -= ScoreOf(type, surface);
  }
  surface = id;
  if (id > 0) {
    if (!RoomItemRows(type).Find(id)) LogWarning("The wall paper or floor {} is unknown", id);
    ++placed_[type][id];
    onMapScore_ += ScoreOf(type, id);
  }
}

void RoomItemInventory::ClearMapData() {
  onMap_.clear();
  placed_.clear();
  WallLeft = WallRight = Floor = onMapScore_ = 0;
}

int32_t RoomItemInventory::GetInventoryItemCount(RoomItemType type, int32_t id) {
  return CountIn(unplaced_[type], id);
}

void RoomItemInventory::AddItemToInventory(RoomItemType type, int32_t id, int32_t count) {
  unplaced_[type][id] += count;
}

void RoomItemInventory::RemoveItemFromInventory(RoomItemType type, int32_t id, int32_t count) {
  Counts& counts = unplaced_[type];
  // Taking 5 from a stock of 3 leaves -2, so the entry is erased. An id that is not in storage is
  // ignored.
  if (counts.contains(id) && (counts.at(id) -= count) < 1) counts.erase(id);
}

void RoomItemInventory::ClearInventoryData() {
  // Emptied in place, since screens hold references to them.
  for (auto& [type, counts] : unplaced_) counts.clear();
}

void RoomItemInventory::SetScoreTicket() {
  onMapScoreByTicket_.clear();
  const Rows levels = Tables().FindData("room_score");
  // The search from the back finds the last row whose score is reached, which needs rows in rising
  // order: with rows at 0, 100 and 300, a score of 250 gets the row at 100.
  const auto reached = std::find_if(levels.rbegin(), levels.rend(), [](const Row& level) {
    return level.Int("score") <= onMapScore_;
  });
  if (reached == levels.rend()) return;
  for (const Chunk& cell : *reached) {
    if (Contains(cell.Name, "ticket_"))
      onMapScoreByTicket_[cell.Name.str()] = reached->Int(cell.Name);
  }
}

int32_t RoomItemInventory::GetMapScoreForTicket(std::string_view type) {
  const auto bonus = onMapScoreByTicket_.find(type);
  return bonus == onMapScoreByTicket_.end() ? 0 : bonus->second;
}

}  // namespace plumtail
