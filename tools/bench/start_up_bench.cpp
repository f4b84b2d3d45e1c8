#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "engine/os/display.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

// From opening the data folder to the title's first picture, with everything downloaded. The
// first Japanese text of the process loads the dictionary of words.
void SecondStartToTitle(benchmark::State& state, const char* language) {
  const TemporaryFolder folder;
  const Options options{.data_folder = folder.Location(), .language = language};
  Player(options).StartAtHome("settled");
  for (auto _ : state) {
    Player player(options);
    player.Start();
    player.UntilScene("Title");
    Display::Get().Capture();
  }
}
BENCHMARK_CAPTURE(SecondStartToTitle, English, "English")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(SecondStartToTitle, Japanese, "Japanese")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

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
