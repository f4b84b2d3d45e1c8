/*
 * Picks a cat's first event that EventInven does not report as enabled and whose condition holds,
 * and keeps its id until a later check finds another.
 */
#include "home/map/event_manager.h"

#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"

namespace plumtail {

bool Event_Manager::CheckCatEvent(std::string_view catID) {
  const Rows* events = Db().DB_EventListByCatID.Find(catID);
  if (!events) return false;
  for (const Row& event : *events) {
    if (MainSystem::Instance().EventInven.IsEnable(event.Int("id"))) continue;
    if (!ConditionManager::CheckCondition(event)) continue;
    nowRunEventID_ = event["id"];
    return true;
  }
  return false;
}

}  // namespace plumtail
