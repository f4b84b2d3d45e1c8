/*
 * Decides whether a condition from the tables is met, and words such conditions for the player. A
 * check splits the ids at commas and tests them in turn until one holds. The types that only
 * compare a count share one function, which the wording uses too, so the progress shown is the
 * progress tested. An unreadable cell travels as an exception carrying its column's name, and the
 * row forms turn it into an error of that row.
 */
#include "core/condition_manager.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/player/room_item_inventory.h"
#include "engine/chance.h"

namespace plumtail::ConditionManager {
namespace {

constexpr std::string_view kIdColumn = "condition_id";
constexpr std::string_view kValueColumn = "condition_value";

// A number that one of the condition's cells lacks, so that a row can name that cell.
class BadCell : public FormatError {
 public:
  BadCell(std::string_view column, const std::string& problem)
      : FormatError(problem), column(column) {}

  // A view, not a copy: it must point to text that outlives the exception, as the column constants
  // above do.
  std::string_view column;
};

template <typename Number>
Number Read(std::string_view text, std::string_view column, Number (*read)(std::string_view)) {
  // The readers see only the text, so the column it came from is added here as the error passes.
  try {
    return read(text);
  } catch (const FormatError& error) {
    throw BadCell(column, error.what());
  }
}

// The row of the condition's id in one of the tables.
const Row& RowOfId(const Lookup<Row>& table, std::string_view id) {
  // An unknown id is reported against the condition's own id cell, where it was written, and not
  // against the table that was searched.
  try {
    return table[id];
  } catch (const DataError& error) {
    throw BadCell(kIdColumn, error.what());
  }
}

int32_t Value(std::string_view value) { return Read(value, kValueColumn, ToInt); }
int32_t Id(std::string_view id) { return Read(id, kIdColumn, ToInt); }

// The encounters are kept by the cat's id as text, so an empty or unknown id has met no one.
int32_t Encounters(std::string_view id) {
  const auto& met = MainSystem::Instance().CatsData.EnCount;
  const auto found = met.find(std::string(id));
  return found == met.end() ? 0 : found->second;
}

bool RollPercent(std::string_view percent) {
  // Works in hundredths of a percent: "12.5" becomes 1250, and a draw below 1250 succeeds. Each
  // call rolls anew, so asking twice can give two answers.
  return RandomInt(0, 10000) < RoundToInt(Read(percent, kValueColumn, ToSingle) * 100);
}

// How far the player has come, for the types that only compare a count with their value.
std::optional<int32_t> Progress(std::string_view type) {
  const MainSystem& main = MainSystem::Instance();
  if (type == "collection_count") return OpenedPictureCount();
  if (type == "collection_master") return main.GetCollectionMasterCount();
  if (type == "picture_count") return main.User.PictureTotalCount;
  if (type == "find_cat_count") return main.Counts.HideAndSeekCount();
  if (type == "randombox_count") return main.Counts.LesserRandomBoxCount();
  if (type == "ad_flim_count") return main.Counts.AdCountFilm;
  if (type == "ad_tour_count") return main.Counts.AdCountTourEnd;
  if (type == "ad_randombox_count") return main.Counts.AdCountLesserRandomBox;
  if (type == "room_score") return RoomItemInventory::GetMapScore();
  // No value, as opposed to zero, marks a type that is not a plain count. A zero would wrongly
  // satisfy a condition whose value is 0.
  return std::nullopt;
}

bool Holds(std::string_view type, std::string_view id, std::string_view value) {
  const MainSystem& main = MainSystem::Instance();
  if (type == "-") return true;
  if (type == "cat") return Encounters(id) >= Value(value);
  // Here the value is a chance in percent, not a number of encounters, and it is rolled only once
  // the cat has been met.
  if (type == "cat_random") return Encounters(id) >= 1 && RollPercent(value);
  if (type == "random") return RollPercent(value);
  if (type == "collection_reward") return main.GetCollectionReward(Id(id));
  if (type == "event") return main.EventInven.IsEnable(Id(id));
  if (type == "collection_picture") {
    return main.CheckCollectionPicture(Enums::CollectionType::Picture, id);
  }
  if (type == "collection_group") return main.CheckCollectionPictureGroupID(id);
  if (type == "collection_group_master") return main.PictureCollectionMasterGroupID(id);
  if (type == "item") return main.ItemCount(Id(id)) >= Value(value);
  const auto progress = Progress(type);
  // Reaching the value is enough: a count of 5 meets a value of 5, and 4 does not. For an unknown
  // type the value is not read at all.
  return progress && *progress >= Value(value);
}

}  // namespace

bool CheckCondition(std::string_view type, std::string_view id, std::string_view value) {
  // The ids are alternatives and are not added up. With type "item", ids "3,7" and value 5, owning
  // 3 of one and 4 of the other does not hold.
  return std::ranges::any_of(Split(id, ','),
                             [&](const std::string& one) { return Holds(type, one, value); });
}

bool CheckCondition(const Row& row) {
  try {
    return CheckCondition(row["condition_type"], ToReplaceNoneSpace(row[kIdColumn]),
                          row[kValueColumn]);
  } catch (const BadCell& error) {
    row.Fail(error.column, error.what());
  }
}

std::string StringCondition(std::string_view type, std::string_view id, std::string_view value) {
  if (type == "-") return Text("condition_none");
  if (type == "cat") {
    return Text("condition_cat", RowOfId(Db().DB_CatByID, id)["name"], Encounters(id), value);
  }
  if (type == "event") {
    const Row& event = RowOfId(Db().DB_EventByID, id);
    // A missing cat is a matter of the event's row, not of the condition, so this lookup raises
    // its own error instead of blaming the id cell.
    return Text("condition_event", Db().DB_CatByID[event["cat_id"]]["name"], event["name"]);
  }
  if (type == "collection_reward") {
    return Text("condition_collection_reward", RowOfId(Db().DB_CollectionRewardByID, id)["name"]);
  }
  if (type == "collection_picture" || type == "collection_group") {
    return Text("condition_collection_picture");
  }
  if (type == "collection_group_master") return Text("condition_collection_picture_master");
  if (const auto progress = Progress(type)) {
    // The text id is built from the type, so a new count type needs a text row such as
    // "condition_picture_count" besides its line in Progress.
    return Text("condition_" + std::string(type), value, *progress);
  }
  return "Condition String is null";
}

std::string StringCondition(const Row& row) {
  try {
    return StringCondition(row["condition_type"], ToReplaceNoneSpace(row[kIdColumn]),
                           row[kValueColumn]);
  } catch (const BadCell& error) {
    row.Fail(error.column, error.what());
  }
}

bool IsRoomUnlocked() {
  return CheckCondition(SettingText("room_system_condition"),
                        SettingText("room_system_condition_id"),
                        SettingText("room_system_condition_value"));
}

bool IsHaveAchievements() {
  return std::ranges::any_of(Db().DB_CollectionRewardByIndex, [](const Row& reward) {
    // The cheaper question comes first: where GetCollectionReward already says yes, the condition
    // is not evaluated. The search ends at the first reward that qualifies.
    return !MainSystem::Instance().GetCollectionReward(reward.Int("id")) && CheckCondition(reward);
  });
}

}  // namespace plumtail::ConditionManager
