/*
 * Adds each frame's length to a real and a scaled total, and derives steps from the scaled one.
 */
#include "engine/clock.h"

#include <algorithm>
#include <cmath>

namespace plumtail {

DateTime Clock::LocalNow() const {
  const DateTime utc = UtcNow();
  return DateTime((driven_ ? utc : utc + SystemZoneOffset(utc)).Ticks(), DateTimeKind::Local);
}

void Clock::BeginFrame(double seconds) {
  // After a stall, motion carries on from where it was instead of leaping to its end.
  constexpr double kLongestFrame = 0.25;
  // Must be read before Jump moves the total.
  last_frame_at_ = frame_count_ > 0 ? game_seconds_ : -1;
  Jump(seconds);
  // Only the frame's length is capped: at scale 1, a stall of 2 seconds gives 0.25 here, while
  // both totals grow by 2.
  frame_seconds_ = static_cast<float>(std::min(seconds, kLongestFrame)) * time_scale_;
  ++frame_count_;
}

bool Clock::IsStep(float steps_a_second) const {
  // At 15 steps a second, going from 0.06 to 0.07 seconds takes the floor from 0 to 1: a new step.
  return steps_a_second <= 0 || last_frame_at_ < 0 ||
         std::floor(last_frame_at_ * steps_a_second) != std::floor(game_seconds_ * steps_a_second);
}

double Clock::StepSeconds(float steps_a_second) const {
  if (steps_a_second <= 0) return game_seconds_;
  return std::floor(game_seconds_ * steps_a_second) / steps_a_second;
}

void Clock::Jump(double seconds) {
  real_seconds_ += seconds;
  game_seconds_ += seconds * time_scale_;
}

}  // namespace plumtail
