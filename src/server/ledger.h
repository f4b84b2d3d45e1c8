#pragma once

#include <cstdint>
#include <vector>

#include "server/player.h"

// The only ways in which a count changes. Each throws a Refusal for an overdraft, an overflow, or
// a negative amount to add or spend.
namespace plumtail::server {

void Change(int32_t& count, int32_t difference);
void Add(int32_t& count, int32_t amount = 1);
void Spend(int32_t& count, int32_t amount);

// An amount of 0 does nothing, whatever the id: that is how the client says "no item".
void Add(Stock& stock, int32_t id, int32_t amount);
void Spend(Stock& stock, int32_t id, int32_t amount);

// The unplaced furniture, wall papers or floors. Refuses any other type.
Stock& RoomStock(Player& player, RewardTypes type);

// The ids that a player has opened, out of 1 to `highest`, as a bitset that covers them all.
std::vector<BitGroupListRow> ToBitRows(const std::vector<int32_t>& opened, int32_t highest);
bool IsOpen(const std::vector<int32_t>& opened, int32_t id);
// Answers whether the id was new. Refuses one that the bitset could not hold.
bool Open(std::vector<int32_t>& opened, int32_t id, int32_t highest);

}  // namespace plumtail::server
