#pragma once

#include <atomic>

#include "base/date_time.h"
#include "engine/service.h"

namespace plumtail {

// A wall clock that only moves when it is told to. Any thread may read it.
class DrivenClock {
 public:
  explicit DrivenClock(DateTime utc) : ticks_(utc.Ticks()) {}

  DateTime UtcNow() const { return DateTime(ticks_, DateTimeKind::Utc); }
  void Advance(TimeSpan by) { ticks_ += by.Ticks(); }

 private:
  std::atomic<int64_t> ticks_;
};

// All the time that the game knows.
class Clock : public Service<Clock> {
 public:
  // Without a driven clock, the date and time zone are the machine's. With one the zone is UTC.
  explicit Clock(const DrivenClock* driven = nullptr) : driven_(driven) {}

  DateTime UtcNow() const { return driven_ ? driven_->UtcNow() : SystemUtcNow(); }
  DateTime LocalNow() const;

  // Seconds since the start as of this frame, pauses included. Game time follows the time scale.
  double GameSeconds() const { return game_seconds_; }
  double RealSeconds() const { return real_seconds_; }
  // The game time that this frame covers.
  float FrameSeconds() const { return frame_seconds_; }
  int64_t FrameCount() const { return frame_count_; }

  // Motion that needs fewer frames than the game steps (clouds drifting, a cat breathing) moves
  // in steps of game time, so many a second, counted from the start: motion at a rate and motion
  // at any multiple of it step together, and the frames between have nothing new to draw.
  static constexpr float kSceneryStepsASecond = 15;
  // Whether this frame begins a new step at that rate; a rate of 0 steps with every frame.
  bool IsStep(float steps_a_second) const;
  // The game time at which this frame's step began.
  double StepSeconds(float steps_a_second) const;

  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }

  void BeginFrame(double seconds);
  // Time that passed with no frames running.
  void Jump(double seconds);

 private:
  const DrivenClock* driven_;
  double game_seconds_ = 0;
  double real_seconds_ = 0;
  float frame_seconds_ = 0;
  float time_scale_ = 1;
  int64_t frame_count_ = 0;
  // The game time of the frame before; none before the first.
  double last_frame_at_ = -1;
};

}  // namespace plumtail
