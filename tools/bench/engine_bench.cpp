#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "engine/layout/layouts.h"
#include "engine/os/display.h"
#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

// 400 cards of five nodes each, all on screen.
void BuildCrowdedScene() {
  Layouts::Get().Library().Add("crowd", R"(<layouts>
    <node name="Crowd" inset="0" flow="grid" columns="20">
      <card repeat="400" width="32" height="56">
        <image inset="0" sprite="icons/heart"/>
        <button inset="0"><text inset="0" text="{i}" wrap="false"/></button>
        <twinkle/>
      </card>
    </node></layouts>)");
  Instantiate("Crowd");
}

void FrameOf2000Nodes(benchmark::State& state) {
  Player player;
  BuildCrowdedScene();
  Painter painter;
  for (auto _ : state) {
    player.Step();
    painter.Clear();
    Stage::Get().Draw(painter);
  }
  state.counters["drawn"] = static_cast<double>(painter.Items().size());

  Display::Get().Capture();
  const int64_t rasterised = Fonts::Get().RasterisedCount();
  Display::Get().Capture();
  state.counters["rasterised_again"] =
      static_cast<double>(Fonts::Get().RasterisedCount() - rasterised);
}
BENCHMARK(FrameOf2000Nodes)->Unit(benchmark::kMillisecond);

// A dialogue's text laid out afresh, as a label does when its text or its box changes. Japanese
// and Chinese look their words up in a dictionary, and balance a short last line.
void LayOutDialogueText(benchmark::State& state, const char* text) {
  const Player player;
  for (auto _ : state) benchmark::DoNotOptimize(LayOutText(text, {}, {476, INFINITY}));
}
BENCHMARK_CAPTURE(LayOutDialogueText, English,
                  "For 27 days, the video film and Maple's video box need no video. The pass "
                  "doesn't renew itself.\nBuy it?")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayOutDialogueText, Japanese,
                  "27日間、動画フィルムともみじの動画の箱が動画なしでもらえます。自動更新はされませ"
                  "ん。\nパスを購入しますか？")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumtail
