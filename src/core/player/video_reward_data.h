#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace plumtail {

struct VideoRewardRules {
  int32_t playCountMax = 0;       // Videos in a day.
  int32_t playCountLimit = 0;     // Charges held.
  int32_t playCountCooltime = 0;  // Minutes for each charge.
};

// The charges for rewarded videos. They refill one at a time, also while the game is closed.
struct VideoRewardData {
  int32_t playCount = 0;  // Today's, as the server counts them.
  int32_t nowChargeCount = 0;
  DateTime lastPlayTime;
  DateTime nextCooltime;
  DateTime chargeTime;  // When the refill was last counted.

  // These two answer whether anything changed. The first is for time in which the game did not
  // run, and the second for each second in which it does.
  bool CatchUp(DateTime now, const VideoRewardRules& rules);
  bool Refresh(DateTime now, const VideoRewardRules& rules);

  void UseCharge(DateTime now, int32_t serverPlayCount, const VideoRewardRules& rules);

 private:
  void StartCooltime(DateTime now, const VideoRewardRules& rules);
};

}  // namespace plumtail
