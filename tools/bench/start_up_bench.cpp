#include <benchmark/benchmark.h>

#include "base/cipher.h"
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

// What the check of each bundle against the MD5 that its version names costs a start at most: the
// digests of every downloaded bundle, of which a start opens most.
void BundleChecksOfAStart(benchmark::State& state) {
  const TemporaryFolder folder;
  Player({.data_folder = folder.Location(), .language = "English"}).StartAtHome("settled");
  std::vector<std::string> bundles;
  size_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Location())) {
    if (entry.path().extension() != ".vireo3d") continue;
    bundles.push_back(ReadFile(entry.path()).value());
    bytes += bundles.back().size();
  }
  for (auto _ : state) {
    for (const std::string& bundle : bundles) benchmark::DoNotOptimize(Md5(bundle));
  }
  state.counters["bundles"] = static_cast<double>(bundles.size());
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BundleChecksOfAStart)->Unit(benchmark::kMillisecond)->Iterations(20);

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
