#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/room_item.h"
#include "drive/player.h"
#include "engine/os/display.h"
#include "engine/scene/stage.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

struct Opener {
  const char* name;
  void (*open)();
};

RoomItemInfo Sofa() { return {RoomItemType::ITEM, 1002}; }

// The windows that fill themselves with lists or figures, and a few of the small ones.
const Opener kWindows[] = {
    {"dialog", [] { Ui().OpenConfirm(Text("12"), {}); }},
    {"menu", [] { Ui().OpenMainMenu({}); }},
    {"options", [] { Ui().OpenOption(); }},
    {"account", [] { Ui().OpenAccount(); }},
    {"tickets", [] { Ui().OpenTicketList(); }},
    {"bag", [] { Ui().OpenPackagePanel(nullptr, Db().DB_TicketByIndex.front(), {}); }},
    {"album", [] { Ui().OpenCollectionPicture(); }},
    {"album group", [] { Ui().OpenCollectionPictureDetail(Db().DB_PictureGroupID.at(2), {}); }},
    {"friendship album", [] { Ui().OpenCollectionPictureExtention(); }},
    {"achievements", [] { Ui().OpenAchievements({}); }},
    {"profile", [] { Ui().OpenSNSMyInfo(false); }},
    {"stories", [] { Ui().OpenSNSEventList("1"); }},
    {"store", [] { Ui().OpenStore(Enums::StoreType::item); }},
    {"mailbox", [] { Ui().OpenMailBox(); }},
    {"items", [] { Ui().OpenItemInventory(false); }},
    {"town frames", [] { Ui().OpenTownFrameList({}); }},
    {"room editor", [] { Ui().OpenRoomEditor(); }},
    {"room preview", [] { Ui().OpenRoomPreview(Sofa()); }},
    {"room storage", [] { Ui().OpenRoomInventory(); }},
    {"room store", [] { Ui().OpenRoomStore(); }},
    {"recipes", [] { Ui().OpenRoomRecipe(); }},
    {"random recipes", [] { Ui().OpenRoomRandomRecipe(); }},
};

void CloseEverything(Player& player) {
  player.Until([] { return !Ui().isShowLoading(); }, "the window's answers");
  // Some only hide when they close, since their usual owner keeps them for the next time.
  while (!Ui().OpenWindows().empty()) {
    const Ref<Window> window = Ui().OpenWindows().back();
    Ui().CloseWindowStep(true);
    window->Destroy();
  }
  player.Step();
}

double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// From the call that opens it to the list of what is to be drawn.
void BuildWindow(benchmark::State& state) {
  const Opener& window = kWindows[state.range(0)];
  Player player;
  player.StartAtHome("collector");
  Painter painter;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    window.open();
    Engine::Get().Step(0);
    painter.Clear();
    Stage::Get().Draw(painter);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    CloseEverything(player);
  }
  state.SetLabel(window.name);
}
BENCHMARK(BuildWindow)
    ->DenseRange(0, std::size(kWindows) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

// Each is drawn once it has opened. The first rounds fill the caches, and do not count.
void MemoryOver1000Windows(benchmark::State& state) {
  Player player;
  player.StartAtHome("collector");
  size_t opened = 0;
  const auto open_and_close = [&] {
    kWindows[opened++ % std::size(kWindows)].open();
    player.Wait(0.2);
    Display::Get().Present();
    CloseEverything(player);
  };
  while (opened < 10 * std::size(kWindows)) open_and_close();
  state.counters["MB_before"] = Megabytes("VmRSS:");
  for (auto _ : state) open_and_close();
  state.counters["MB_after"] = Megabytes("VmRSS:");
  state.counters["MB_peak"] = Megabytes("VmHWM:");
}
BENCHMARK(MemoryOver1000Windows)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace plumtail
