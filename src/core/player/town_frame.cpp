/*
 * Keeps the id of the chosen town frame in local storage under one key, and checks it against the
 * table on loading, not on saving.
 */
#include "core/player/town_frame.h"

#include "core/data/lookups.h"
#include "core/main_system.h"

namespace plumtail {
namespace {

constexpr char kStoreKey[] = "TOWNFRAMEID";
constexpr char kFirstFrame[] = "1";

}  // namespace

std::string LoadTownFrameID() {
  const std::string stored = MainSystem::LoadLocal_String(kStoreKey, kFirstFrame);
  return Db().DB_TownFrameByID.Find(stored) ? stored : kFirstFrame;
}

void SaveTownFrameID(const std::string& id) { MainSystem::SaveLocal_String(kStoreKey, id); }

}  // namespace plumtail
