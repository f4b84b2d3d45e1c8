#pragma once

#include <string_view>

#include "core/main_system.h"
#include "schema/records.h"

// The changes to the player's state that several calls make.
namespace plumtail {

// The words for the two currencies, as the tables spell them.
inline constexpr std::string_view kHeartWord = "heart";
inline constexpr std::string_view kStarWord = "cash";

inline MainSystem& State() { return MainSystem::Instance(); }

// Changes the count of a consumable item, which starts at 0. An id of 0 or less is no item.
void AdjustItem(int32_t id, int32_t difference);

// Stars, hearts, a consumable item or a room item; any other type is nothing.
void Credit(const RewardItem& reward);

// Takes both balances from an answer that carries the server's totals.
void TakeBalances(const auto& answer) {
  State().User.Heart = answer.Heart;
  State().User.Cash = answer.Star;
}

// Sets when the next free puzzle piece is due, and with it when the mailman leaves to fetch it.
void SetPuzzleCooltime(DateTime due);

}  // namespace plumtail
