#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <thread>

#include "drive/player.h"
#include "engine/os/display.h"
#include "engine/scene/stage.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The game's own loop, in real time: a step and a picture at 60 frames a second, each iteration a
// frame. `cores` is the process's share of one core, the drawing threads included, which holds
// only while it keeps up; `cpu_ms_a_frame` holds when it does not. `shown` is the share of frames
// that drew a new picture, and `unlike_fresh` the pixels of the picture at the end that differ from
// a fresh one.
void Idle(benchmark::State& state, Player& player) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::microseconds(1'000'000 / 60);
  Display& display = Display::Get();
  display.Present();
  const int64_t shown = display.PicturesShown();
  const double cpu = CpuSeconds();
  const Clock::time_point start = Clock::now();
  Clock::time_point next = start;
  for (auto _ : state) {
    player.Step();
    display.Present();
    std::this_thread::sleep_until(next += frame);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.counters["cores"] = (CpuSeconds() - cpu) / seconds;
  state.counters["cpu_ms_a_frame"] =
      1e3 * (CpuSeconds() - cpu) / static_cast<double>(state.iterations());
  state.counters["shown"] = static_cast<double>(display.PicturesShown() - shown) /
                            static_cast<double>(state.iterations());
  // The picture drawn in parts, frame after frame, must still be the whole picture.
  state.counters["unlike_fresh"] = static_cast<double>(display.UnlikeAFreshPicture().pixels);
}

constexpr int kTenSeconds = 600;

// At rest on the full room's account, after `go` has taken it from the home map to the screen.
void IdleAfter(benchmark::State& state, const std::function<void(Player&)>& go) {
  Player player;
  player.StartAtHome("collector");
  go(player);
  player.Wait(2);
  Idle(state, player);
}

void IdleAtHome(benchmark::State& state) {
  IdleAfter(state, [](Player&) {});
}
void IdleUnderMenu(benchmark::State& state) {
  IdleAfter(state, [](Player&) { Ui().OpenMainMenu({}); });
}
void IdleOnFeed(benchmark::State& state) {
  IdleAfter(state, [](Player& player) { player.Tap("Button_SNS"); });
}
void IdleInRoom(benchmark::State& state) {
  IdleAfter(state, [](Player& player) { player.Tap("buttonMyRoom"); });
}
// A night's rain, which a fifth of the nights bring, falls over the whole map.
void Rain(Player&) { Stage::Get().Root().Find("fx_Rain")->SetActive(true); }
void IdleInTheRain(benchmark::State& state) { IdleAfter(state, Rain); }
void IdleUnderMenuInTheRain(benchmark::State& state) {
  IdleAfter(state, [](Player& player) {
    Rain(player);
    Ui().OpenMainMenu({});
  });
}
void IdleOnTitle(benchmark::State& state) {
  IdleAfter(state, [](Player& player) {
    Stage::Get().LoadScene("Update");
    player.GoToTitle();
  });
}
BENCHMARK(IdleAtHome)->Unit(benchmark::kMillisecond)->Iterations(kTenSeconds)->UseRealTime();
BENCHMARK(IdleUnderMenu)->Unit(benchmark::kMillisecond)->Iterations(kTenSeconds)->UseRealTime();
BENCHMARK(IdleOnFeed)->Unit(benchmark::kMillisecond)->Iterations(kTenSeconds)->UseRealTime();
BENCHMARK(IdleInRoom)->Unit(benchmark::kMillisecond)->Iterations(kTenSeconds)->UseRealTime();
BENCHMARK(IdleInTheRain)->Unit(benchmark::kMillisecond)->Iterations(kTenSeconds)->UseRealTime();
BENCHMARK(IdleUnderMenuInTheRain)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTenSeconds)
    ->UseRealTime();
BENCHMARK(IdleOnTitle)->Unit(benchmark::kMillisecond)->Iterations(kTenSeconds)->UseRealTime();

}  // namespace
}  // namespace plumtail
