#include <benchmark/benchmark.h>

#include <chrono>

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

// The menu scaling in over home, each frame drawn whole: every box of the menu is of another size
// in pixels in each frame, so none of their pictures can be reused.
void MenuOpeningDrawn(benchmark::State& state) {
  constexpr int kFrames = 18;
  Player player;
  GoHomeToFullRoom(player);
  Display& display = Display::Get();
  display.Present();
  std::chrono::duration<double, std::milli> drawing{};
  for (auto _ : state) {
    player.Tap("Button_Menu");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
      player.Step();
      display.Invalidate();
      display.Present();
    }
    drawing += std::chrono::steady_clock::now() - start;
    player.Back();
    player.Wait(1);
  }
  state.counters["frame_ms"] = drawing.count() / kFrames / static_cast<double>(state.iterations());
}
BENCHMARK(MenuOpeningDrawn)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
}  // namespace plumtail
