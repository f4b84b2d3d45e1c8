/*
 * Applies the state changes that several calls share: item counts, rewards and the mailman's
 * times. Credit sends consumables through AdjustItem and room items to RoomItemInventory.
 */
#include "net/calls/effects.h"

#include "core/data/lookups.h"
#include "core/player/room_item_inventory.h"

namespace plumtail {
namespace {

constexpr SettingId kMailmanAwayMinutes{"mailman_hidetime_min"};

}  // namespace

void AdjustItem(int32_t id, int32_t difference) {
  // The difference may be negative, to take items away.
  if (id > 0) State().ItemInven[id] += difference;
}

void Credit(const RewardItem& reward) {
  const auto [type, id, count] = reward;
  if (type == RewardTypes::STAR) State().User.Cash += count;
  if (type == RewardTypes::HEART) State().User.Heart += count;
  if (type == RewardTypes::CONSUMABLE_ITEM) AdjustItem(id, count);
  if (const auto kind = RoomItemTypeOf(type); kind && id > 0) {
    RoomItemInventory::AddItemToInventory(*kind, id, count);
  }
}

void SetPuzzleCooltime(DateTime due) {
  // A player who never took a piece has the smallest date, and nothing lies before that.
  const TimeSpan away = TimeSpan::FromMinutes(SettingFloat(kMailmanAwayMinutes));
  State().User.PuzzleCooltime = due;
  // With 30 minutes away, a piece due at 12:00 hides the mailman at 11:30; the smallest date gives
  // a difference of zero, so both times are equal.
  State().User.MailmanHideTime = due - std::min(away, due - DateTime());
}

}  // namespace plumtail
