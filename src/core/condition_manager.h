#pragma once

#include <string>
#include <string_view>

#include "core/data/row.h"

// The conditions by which the tables say when something opens: a type word, ids and a value. The
// row forms read them from "condition_type", "condition_id" and "condition_value".
namespace plumtail::ConditionManager {

// Whether it holds for any of the ids, which are joined by ",". An unknown type never holds.
bool CheckCondition(std::string_view type, std::string_view id, std::string_view value);
bool CheckCondition(const Row& row);

// What the player has to do, and how far they have come.
std::string StringCondition(std::string_view type, std::string_view id, std::string_view value);
std::string StringCondition(const Row& row);

// Whether some collection reward is ready to be taken.
bool IsHaveAchievements();

// Whether the player has come far enough for the room and its carpenter.
bool IsRoomUnlocked();

}  // namespace plumtail::ConditionManager
