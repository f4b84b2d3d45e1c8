#pragma once

#include <string_view>

#include "core/player/room_item.h"
#include "engine/scene/component.h"

// The steps that buying, selling, trading and building have in common.
namespace plumtail {

// Shows the cover, and serves as the handler of the server call that follows. On the answer it
// hides the cover, and then reports a refusal, or refreshes the top bar and calls `accepted`.
class CoveredDeal {
 public:
  explicit CoveredDeal(Callback<> accepted);

  void operator()(bool ok, const auto&... /*acquired*/) const { End(ok); }

 private:
  void End(bool ok) const;

  Callback<> accepted_;
};

// True when `owned` reaches `needed`. Otherwise it tells the player what is missing.
bool HasEnoughOrAlert(std::string_view name, int owned, int needed);

// Trades an item in for the furniture that its row names. `traded` runs when the server has agreed,
// before the furniture is shown.
void DecomposeItem(int itemID, Callback<> traded);
void DecomposeRoomItem(const RoomItemInfo& info, Callback<> traded);

}  // namespace plumtail
