/*
 * Keeps the server's time running between answers by adding the game time that has passed.
 * AskServer sets the time and marks it valid, Tick advances it, and a pause marks it invalid until
 * the next answer, during which Now falls back on the device's clock.
 */
#include "core/time_sys.h"

#include "base/log.h"
#include "core/hooks.h"
#include "core/kept_component.h"
#include "engine/clock.h"

namespace plumtail {
namespace {

// The game's time zone, in minutes east of UTC.
constexpr double kst = 540;

}  // namespace

TimeSys& TimeSys::Instance() { return KeptComponent(instance_, "TimeSys"); }

DateTime TimeSys::Now() {
  if (instance_ && instance_->isUpdate_) return instance_->serverTime_;
  // Adds 9 hours, so 20:00 UTC reads as 05:00 on the next day.
  return DateTime(Clock::Get().UtcNow().Ticks(), DateTimeKind::Local).AddMinutes(kst);
}

void TimeSys::InitClock(Callback<> done) {
  AskServer([this, done = std::move(done)] {
    // Only the first answer starts Tick, however often InitClock is called.
    if (!std::exchange(isInit_, true)) Tick();
    Call(done);
  });
}

void TimeSys::OnPause(bool paused) {
  if (!isInit_) return;
  if (paused) {
    LogInfo("앱을 내렸다");
    isUpdate_ = false;
    Call(hooks::show_loading, true);
    return;
  }

  LogInfo("시간을 다시 받아온다");
  AskServer([] {
    LogInfo("시간을 다시 받아왔다!");
    Call(hooks::show_loading, false);
  });
  LogInfo("게임매니저를 찾아라");
  if (hooks::check_game_value_on_server && hooks::check_game_value_on_server()) {
    LogInfo("게임매니저의 체크를 돌려라");
  }
}

void TimeSys::AskServer(Callback<> done) {
  Call(hooks::ask_server_time, Guard([this, done = std::move(done)](DateTime time) {
         SetServerTime(time);
         done();
       }));
}

void TimeSys::SetServerTime(DateTime time) {
  serverTime_ = time;
  isUpdate_ = true;
  // The server's time already holds any pause, so the next tick must count from here.
  prevGameTime_ = Clock::Get().GameSeconds();
}

Routine TimeSys::Tick() {
  while (true) {
    co_await Seconds(1);
    if (!isUpdate_) continue;
    const double now = Clock::Get().GameSeconds();
    // The wait may overrun, so the time actually passed is added: 1.016 seconds moves the clock by
    // 1016 milliseconds.
    const double elapsed = now - std::exchange(prevGameTime_, now);
    serverTime_ = serverTime_.AddMilliseconds(std::round(elapsed * 1000));
  }
}

}  // namespace plumtail
