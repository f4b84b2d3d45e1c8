#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "engine/os/display.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

// From opening the data folder to the title's first picture, with everything downloaded.
void SecondStartToTitle(benchmark::State& state) {
  const TemporaryFolder folder;
  const Options options{.data_folder = folder.Location(), .language = "English"};
  Player(options).StartAtHome("settled");
  for (auto _ : state) {
    Player player(options);
    player.Start();
    player.UntilScene("Title");
    Display::Get().Capture();
  }
}
BENCHMARK(SecondStartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void StartButtonToHome(benchmark::State& state) {
  Player player({.language = "English"});
  player.StartAtHome("collector");
  for (auto _ : state) {
    state.PauseTiming();
    Stage::Get().LoadScene("Update");
    player.GoToTitle();
    player.Tap("ButtonStart");
    const int64_t tapped = Clock::Get().FrameCount();
    state.ResumeTiming();
    player.UntilScene("Game");
    state.counters["frames"] = static_cast<double>(Clock::Get().FrameCount() - tapped);
  }
}
BENCHMARK(StartButtonToHome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace plumtail
