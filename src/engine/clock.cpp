#include "engine/clock.h"

#include <algorithm>

namespace plumtail {

DateTime Clock::LocalNow() const {
  const DateTime utc = UtcNow();
  return DateTime((driven_ ? utc : utc + SystemZoneOffset(utc)).Ticks(), DateTimeKind::Local);
}

void Clock::BeginFrame(double seconds) {
  // After a stall, motion carries on from where it was instead of leaping to its end.
  constexpr double kLongestFrame = 0.25;
  Jump(seconds);
  frame_seconds_ = static_cast<float>(std::min(seconds, kLongestFrame)) * time_scale_;
  ++frame_count_;
}

void Clock::Jump(double seconds) {
  real_seconds_ += seconds;
  game_seconds_ += seconds * time_scale_;
}

}  // namespace plumtail
