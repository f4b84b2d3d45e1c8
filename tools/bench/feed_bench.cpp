#include <benchmark/benchmark.h>

#include "core/main_system.h"
#include "drive/player.h"
#include "engine/render/painter.h"
#include "engine/scene/stage.h"
#include "social/feed/sns_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

// From the call to the first frame's list of things to draw, in the dearest of the sorts.
void OpenFeedOf200Posts(benchmark::State& state) {
  Player player;
  player.StartAtHome("collector");
  SNS_Manager& feed = *FindInScene<SNS_Manager>();
  feed.StartSNS();
  player.Tap("sortTypeButton");
  player.Tap("ButtonSort1");

  Painter painter;
  for (auto _ : state) {
    state.PauseTiming();
    feed.OnClick_Close();
    player.Until([] { return !Ui().isShowLoading(); }, "the balances");
    player.Step();
    painter.Clear();
    state.ResumeTiming();

    feed.StartSNS();
    Stage::Get().Root().Arrange();
    Stage::Get().Draw(painter);
  }
  state.counters["posts"] = MainSystem::Instance().TotalContentsCount;
}
BENCHMARK(OpenFeedOf200Posts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
}  // namespace plumtail
