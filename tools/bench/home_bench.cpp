#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "engine/os/display.h"
#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

void GoHomeToFullRoom(Player& player) {
  player.StartAtHome("collector");
  player.Wait(2);
}

// Everything up to the list of what is to be drawn.
void HomeFrameBeforeDrawing(benchmark::State& state) {
  Player player;
  GoHomeToFullRoom(player);
  Painter painter;
  for (auto _ : state) {
    player.Step();
    painter.Clear();
    Stage::Get().Draw(painter);
  }
  state.counters["drawn"] = static_cast<double>(painter.Items().size());
}
// Few enough frames that no home picture falls due.
BENCHMARK(HomeFrameBeforeDrawing)->Unit(benchmark::kMillisecond)->Iterations(2000);

// The whole picture, as though all of it had changed.
void HomeFrameDrawn(benchmark::State& state) {
  Player player;
  GoHomeToFullRoom(player);
  Display::Get().Present();
  for (auto _ : state) {
    player.Step();
    Display::Get().Invalidate();
    Display::Get().Present();
  }
}
BENCHMARK(HomeFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
}  // namespace plumtail
