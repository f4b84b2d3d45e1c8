/*
 * Keeps the map's day or night look in step with the minute of the local hour. InitDayAndNight
 * reads the night ranges and sets the first look; FlowTime then checks once a second and acts only
 * when the answer changes. Nightfall calls birdTouch_ and draws the weather, and daybreak clears
 * it.
 */
#include "home/map/day_and_night_manager.h"

#include "core/data/lookups.h"
#include "core/sound/sound_system.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/motion/animator.h"

namespace plumtail {
namespace {

constexpr SettingId kAlwaysDayOnStart{"always_day_on_start"};

constexpr int kRainPercent = 20;
constexpr int kFireflyPercent = 20;
constexpr float kMusicFadeOut = 3;
constexpr float kNightMusicFadeIn = 2;

}  // namespace

void DayAndNight_Manager::InitDayAndNight(Callback<> birdTouch) {
  birdTouch_ = std::move(birdTouch);
  for (size_t i = 0; i < kNightsPerHour; ++i) {
    time_NightStart_[i] = SettingInt(Format("oneday_night_start_time{0}", i));
    time_NightEnd_[i] = SettingInt(Format("oneday_night_end_time{0}", i));
  }
  isDay = prevDay_ = isDayNow();
  // Only the look is forced to day. isDay and prevDay_ keep the clock's answer, so FlowTime
  // changes nothing until the clock next turns.
  if (SettingBool(kAlwaysDayOnStart)) {
    ShowDay();
  } else {
    ChangeTimeline();
  }
}

bool DayAndNight_Manager::isDayNow() const {
  const int minute = Clock::Get().LocalNow().Minute();
  for (size_t i = 0; i < kNightsPerHour; ++i) {
    // Both ends belong to the night: with a range of 10 to 20, minute 20 is night, and 21 is day
    // unless the other range covers it.
    if (time_NightStart_[i] <= minute && minute <= time_NightEnd_[i]) return false;
  }
  return true;
}

Routine DayAndNight_Manager::FlowTime() {
  while (true) {
    isDay = isDayNow();
    if (std::exchange(prevDay_, isDay) != isDay) ChangeTimeline();
    co_await Seconds(1);
  }
}

void DayAndNight_Manager::ChangeTimeline() {
  if (isDay) return ShowDay();
  Call(birdTouch_);
  Find<Animator>("Daylight")->SetFlag("isNight", true);
  SetFx();
}

void DayAndNight_Manager::ShowDay() {
  Find<Animator>("Daylight")->SetFlag("isNight", false);
  ResetFx();
}

void DayAndNight_Manager::SetFx() {
  // One draw decides both, so rain and fireflies exclude each other: 0 to 19 rains, 20 to 39
  // brings fireflies, and the rest is a plain night.
  const int randomFx = RandomInt(0, 100);
  const bool rains = randomFx < kRainPercent;
  SoundSystem::Instance().PlayBGM(rains ? "rain" : "night", kMusicFadeOut, kNightMusicFadeIn);
  Find("fx_Rain")->SetActive(rains);
  Find("fx_LightBug")->SetActive(!rains && randomFx < kRainPercent + kFireflyPercent);
}

void DayAndNight_Manager::ResetFx() {
  SoundSystem::Instance().PlayBGM("day", kMusicFadeOut);
  Find("fx_Rain")->SetActive(false);
  Find("fx_LightBug")->SetActive(false);
}

}  // namespace plumtail
