#include "engine/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
  const auto step = static_cast<int64_t>(std::floor(game_seconds_ * kAmbientStepsASecond));
  is_ambient_step_ = std::exchange(ambient_step_, step) != step;
}

double Clock::AmbientSeconds() const {
  return static_cast<double>(ambient_step_) / kAmbientStepsASecond;
}

void Clock::Jump(double seconds) {
  real_seconds_ += seconds;
  game_seconds_ += seconds * time_scale_;
}

}  // namespace plumtail
