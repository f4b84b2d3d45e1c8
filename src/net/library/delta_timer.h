#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "base/date_time.h"

namespace plumtail {

// Measures the time between two looks at a clock.
class DeltaTimer {
 public:
  explicit DeltaTimer(std::function<DateTime()> now) : now_(std::move(now)), lastTime_(now_()) {}

  // Zero when the clock was set back.
  TimeSpan GetDeltaTime() {
    const DateTime before = std::exchange(lastTime_, now_());
    return std::max(lastTime_ - before, TimeSpan());
  }
  void Reset() { lastTime_ = now_(); }

 private:
  std::function<DateTime()> now_;
  DateTime lastTime_;
};

}  // namespace plumtail
