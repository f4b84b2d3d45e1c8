/*
 * Changes a player's counts and lists of opened ids, and refuses a change that would leave its
 * range. Both forms of Add and Spend end in Change, which checks the result before it stores it,
 * so a refused count keeps its value. Opened ids stay a plain list until ToBitRows makes bits of
 * them. Open takes its bound from the same ChunkCount, so an id that it accepts fits the row made
 * for the same `highest`.
 */
#include "server/ledger.h"

#include <algorithm>
#include <limits>

#include "server/refusal.h"

namespace plumtail::server {
namespace {

using Bitset = LinearDataStorageWithEnable;

int32_t ChunkCount(int32_t highest) {
  return std::max(1, Bitset::CalculateChunkCount(highest, kIdsPerChunk));
}

}  // namespace

void Change(int32_t& count, int32_t difference) {
  // In 64 bits the sum cannot overflow: 2147483647 + 1 is refused as TooMany, and 5 - 7 as
  // NotEnough.
  const int64_t result = int64_t{count} + difference;
  Require(result >= 0, Result::NotEnough);
  Require(result <= std::numeric_limits<int32_t>::max(), Result::TooMany);
  count = static_cast<int32_t>(result);
}

void Add(int32_t& count, int32_t amount) {
  Require(amount >= 0);
  Change(count, amount);
}

void Spend(int32_t& count, int32_t amount) {
  // This also keeps the negation below in range, as the lowest int32_t has no positive
  // counterpart.
  Require(amount >= 0);
  Change(count, -amount);
}

void Add(Stock& stock, int32_t id, int32_t amount) {
  if (amount == 0) return;
  Require(id > 0);
  Add(stock[id], amount);
}

void Spend(Stock& stock, int32_t id, int32_t amount) {
  int32_t& count = stock[id];
  Spend(count, amount);
  // Spending 0 of an absent id ends here too, and removes the entry that the lookup made.
  if (count == 0) stock.erase(id);
}

Stock& RoomStock(Player& player, RewardTypes type) {
  if (type == RewardTypes::WALLPAPER) return player.wall_papers;
  if (type == RewardTypes::AREA) return player.floors;
  Require(type == RewardTypes::FURNITURE);
  return player.furniture;
}

std::vector<BitGroupListRow> ToBitRows(const std::vector<int32_t>& opened, int32_t highest) {
  std::vector<int64_t> chunks(ChunkCount(highest));
  for (const int32_t id : opened) {
    const int32_t index = Bitset::GetIdToIndex(id);
    const int32_t chunk = Bitset::CalculateChunkIndex(index, kIdsPerChunk);
    // The table may have lost rows since the id was opened.
    if (chunk < std::ssize(chunks)) chunks[chunk] |= Bitset::CalculateField(index, kIdsPerChunk);
  }
  return {{.RowList = std::move(chunks)}};
}

bool IsOpen(const std::vector<int32_t>& opened, int32_t id) {
  return std::ranges::find(opened, id) != opened.end();
}

bool Open(std::vector<int32_t>& opened, int32_t id, int32_t highest) {
  // The bound is the end of the last chunk, which may lie past `highest`.
  Require(id >= 1 && id <= ChunkCount(highest) * kIdsPerChunk);
  if (IsOpen(opened, id)) return false;
  opened.push_back(id);
  return true;
}

}  // namespace plumtail::server
