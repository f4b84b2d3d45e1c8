#pragma once

#include <array>

#include "engine/scene/component.h"

namespace plumtail {

// Turns the map from day to night and back, by the minutes of the device's clock. Some nights
// bring rain and some fireflies.
class DayAndNight_Manager final : public Component {
 public:
  // By the clock, as of the last tick.
  bool isDay = true;

  // Sets the first look. `birdTouch` runs at each nightfall.
  void InitDayAndNight(Callback<> birdTouch);
  // Follows the clock from now on.
  Routine FlowTime();
  void StartDayAndNight() { FlowTime(); }

  bool isDayNow() const;

 private:
  static constexpr size_t kNightsPerHour = 2;

  void ChangeTimeline();
  void ShowDay();
  void SetFx();
  void ResetFx();

  Callback<> birdTouch_;
  bool prevDay_ = true;
  // The first and last minute of each night.
  std::array<int, kNightsPerHour> time_NightStart_{};
  std::array<int, kNightsPerHour> time_NightEnd_{};
};

}  // namespace plumtail
