/*
 * Refills and spends video charges by comparing stored times with the given one. CatchUp adds the
 * charges of a long gap in one go, Refresh adds at most one for each call and clears the daily
 * count, and UseCharge spends one.
 */
#include "core/player/video_reward_data.h"

#include <algorithm>

namespace plumtail {

bool VideoRewardData::CatchUp(DateTime now, const VideoRewardRules& rules) {
  const TimeSpan elapsed = now - chargeTime;
  if (elapsed.TotalMinutes() <= rules.playCountCooltime) return false;
  const int64_t seconds = elapsed.Ticks() / TimeSpan::kTicksPerSecond;
  const int64_t period = int64_t{rules.playCountCooltime} * 60;
  // With a cooltime of 30, a gap of 75 minutes is 4500 seconds: 2 charges earned and 900 seconds
  // to the next. The test of period avoids a division by zero.
  const int64_t earned = period > 0 ? seconds / period : 0;
  const int64_t seconds_to_next = period > 0 ? period - seconds % period : 0;
  nowChargeCount =
      static_cast<int32_t>(std::min<int64_t>(nowChargeCount + earned, rules.playCountLimit));
  nextCooltime = now.AddSeconds(static_cast<double>(seconds_to_next));
  chargeTime = now;
  return true;
}

bool VideoRewardData::Refresh(DateTime now, const VideoRewardRules& rules) {
  const bool is_new_day = lastPlayTime.Date() < now.Date();
  if (is_new_day) {
    playCount = 0;
    lastPlayTime = now;
  }
  const bool is_charged = nowChargeCount < rules.playCountLimit && nextCooltime <= now;
  if (is_charged) {
    ++nowChargeCount;
    StartCooltime(now, rules);
  }
  return is_new_day || is_charged;
}

void VideoRewardData::UseCharge(DateTime now, int32_t serverPlayCount,
                                const VideoRewardRules& rules) {
  playCount = serverPlayCount;
  lastPlayTime = now;
  // Tested before the decrement: the wait starts only on leaving the full state, as below it one
  // is already running.
  if (nowChargeCount == rules.playCountLimit) StartCooltime(now, rules);
  --nowChargeCount;
}

void VideoRewardData::StartCooltime(DateTime now, const VideoRewardRules& rules) {
  nextCooltime = now.AddMinutes(rules.playCountCooltime);
  chargeTime = now;
}

}  // namespace plumtail
