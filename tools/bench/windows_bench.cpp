#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>

#include "app/notice/check_notice.h"
#include "base/http.h"
#include "collection/picture/picture_composition.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "core/player/feed.h"
#include "core/player/generate_picture_list.h"
#include "core/player/room_item.h"
#include "drive/player.h"
#include "engine/os/display.h"
#include "engine/scene/stage.h"
#include "social/mail/ui_mailbox_slot.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

struct Opener {
  const char* name;
  std::function<void()> open;
  // Untimed, before each opening: the window that it is opened from, or what it needs.
  std::function<void(Player&)> prepare = {};
  // False for a window that changes the account each time, such as the picture, which posts.
  bool repeatable = true;
};

RoomItemInfo Sofa() { return {RoomItemType::ITEM, 1002}; }
constexpr int kFish = 1;

std::string AnyText() { return Text("12"); }
SpritePtr AnyIcon() {
  return MainSystem::Instance().SpriteIcons(Db().DB_ItemByID[kFish]["sprite"]);
}
std::string FirstPost() { return MainSystem::Instance().ContentListDataInfo.begin()->first; }
std::string FirstOf(const std::vector<std::string>& ids) { return ids.at(0); }

int TradableItem() {
  for (const Row& item : Db().DB_ItemByIndex) {
    if (item["trade_roomitem_id"] != "0") return item.Int("id");
  }
  throw std::runtime_error("no item can be traded");
}

Ref<UI_MailBox_Slot> mail;
void OpenMailList(Player& player) {
  Ui().OpenMailBox();
  player.Until([] { return (mail = FindInScene<UI_MailBox_Slot>()) && !Ui().isShowLoading(); },
               "a letter");
}

// A home picture, as the map hands them out.
void HomePictureIsDue(Player&) {
  MainSystem::Instance().RewardPictureList = PictureData{
      .ContentID = NewPostId(),
      .PictureSaveID = GeneratePictureList().GetPictureList(SettingText({"take_home_pic_key"})),
      .isHomePicture = true,
      .RemoveItemIDs = {"0", "0"}};
}

// A notice as the resource server gives it, with a picture.
std::vector<Notice> News() {
  return CheckNotice::ReadNotices(
      "<notices><notice no='1' type='text' target='all' lang='all' link='-' link_name='-' "
      "notice_image='welcome_English.png' start_time='-' end_time='-'>News</notice></notices>");
}

// Every window that the game opens, with arguments that it would give. Two that no screen opens,
// the item choice and the furniture toast, are left out.
const std::vector<Opener>& Windows() {
  static const std::vector<Opener> windows = {
      // Shared dialogs, options and accounts
      {"dialogue", [] { Ui().OpenDialogue(AnyText()); }},
      {"result item", [] { Ui().OpenResultItem(AnyText(), AnyIcon(), true); }},
      {"result furniture", [] { Ui().OpenResultItem(AnyText(), Sofa()); }},
      {"confirm", [] { Ui().OpenConfirm(AnyText(), {}); }},
      {"confirm labelled", [] { Ui().OpenConfirm(AnyText(), Text("89"), {}); }},
      {"confirm two labels", [] { Ui().OpenConfirm(AnyText(), Text("89"), Text("3"), {}); }},
      {"price", [] { Ui().OpenConfirmPrice("cash", "100", AnyText(), AnyText(), {}); }},
      {"quit",
       [] {
         Ui().OpenSelectButtons(Text("88"), {Text("89"), Text("90"), Text("3")}, {}, 2);
       }},
      {"input number", [] { Ui().OpenInputNumber(AnyText(), 3, {}); }},
      {"input text", [] { Ui().OpenInputText(AnyText(), AnyText(), "Mochi", {}); }},
      {"language", [] { Ui().OpenSelectLanguage({}); }},
      {"select account", [] { Ui().OpenSelectAccount(false, {}); }},
      {"options", [] { Ui().OpenOption(); }},
      {"account", [] { Ui().OpenAccount(); }},
      {"staff", [] { Ui().OpenStaff(); }},
      {"terms", [] { Ui().OpenTerms(true); }},
      {"notice", [] { Ui().OpenNotice(News(), {}, true); }},
      // Trips, pictures, the collection and puzzles
      {"tickets", [] { Ui().OpenTicketList(); }},
      {"bag", [] { Ui().OpenPackagePanel(nullptr, Db().DB_TicketByIndex.front(), {}); }},
      {"picture", [] { Ui().OpenPicture(); }, HomePictureIsDue, false},
      {"full-screen picture",
       [] { Ui().OpenFullScreenPicture(Thumbnail(Db().DB_PictureByIndex.front()["id"]), "1"); }},
      {"album", [] { Ui().OpenCollectionPicture(); }},
      {"album group", [] { Ui().OpenCollectionPictureDetail(Db().DB_PictureGroupID.at(2), {}); }},
      {"friendship album", [] { Ui().OpenCollectionPictureExtention(); }},
      {"friendship picture",
       [] {
         const std::string picture = FirstOf(Db().DB_ExtentPictureList);
         Ui().OpenCollectionPictureExtentionDetail(picture, Thumbnail(picture));
       }},
      {"friendship offer",
       [] {
         Ui().OpenExtentionPictureConfirm(AnyIcon(), AnyIcon(), "cash", "30", AnyText(), AnyText(),
                                          AnyText(), {});
       }},
      {"friendship bought",
       [] {
         Ui().OpenExtentionPictureInfo(AnyIcon(), AnyIcon(), "cash", "30", AnyText(), AnyText(),
                                       AnyText(), {});
       }},
      {"mailman", [] { Ui().OpenMailman(); }},
      {"achievements", [] { Ui().OpenAchievements({}); }},
      {"puzzle effect",
       [] { Ui().ShowFX_PuzzlePicture(Db().DB_PuzzlePieceByIndex.front()["id"], kFish, 2, {}); }},
      {"friendship effect", [] { Ui().ShowFX_ExtentionPicture(AnyIcon(), AnyText(), {}); }},
      {"departure effect",
       [] {
         Ui().ShowFX_StartTrip({"1", "3", "102", "9", "13", "4", "7"}, {});
       }},
      // The feed, mail, shops and stories
      {"post", [] { Ui().OpenSNSContentView(FirstPost(), {}); }},
      {"share",
       [] { Ui().OpenShareSNS(AnyText(), Thumbnail(Db().DB_PictureByIndex.front()["id"]), "1"); }},
      {"followers", [] { Ui().OpenSNSFollower(); }},
      {"profile", [] { Ui().OpenSNSMyInfo(false); }},
      {"stories", [] { Ui().OpenSNSEventList("1"); }},
      {"feed slots", [] { Ui().OpenSNSContentCount(); }},
      {"store", [] { Ui().OpenStore(Enums::StoreType::item); }},
      {"merchant", [] { Ui().OpenLesserShop({}); }},
      {"mailbox", [] { Ui().OpenMailBox(); }},
      {"letter", [] { Ui().OpenMailBoxInfo(mail, {}); }, OpenMailList},
      {"story", [] { Ui().OpenNovel("11", false, false, true, {}); }},
      {"story page", [] { Ui().OpenNovel("tutorial_novel", "step2", false, {}); }},
      // Home, rooms and items
      {"menu", [] { Ui().OpenMainMenu({}); }},
      {"town frames", [] { Ui().OpenTownFrameList({}); }},
      {"items", [] { Ui().OpenItemInventory(false); }},
      {"item", [] { Ui().OpenItemInfo(true, kFish, {}); }},
      {"item sale", [] { Ui().OpenItemSell(kFish, {}); }},
      {"furniture sale", [] { Ui().OpenItemSell(Sofa(), {}); }},
      {"furniture purchase", [] { Ui().OpenItemBuy(Sofa(), AnyText(), {}); }},
      {"item trade", [] { Ui().OpenItemTrade(TradableItem(), {}); }},
      {"furniture trade", [] { Ui().OpenItemTrade(Sofa(), {}); }},
      {"furniture", [] { Ui().OpenRoomItemInfo(Sofa(), {}, {}); }},
      {"furniture detail", [] { Ui().OpenRoomItemDetail(Sofa()); }},
      {"room editor", [] { Ui().OpenRoomEditor(); }},
      {"room editor, placing", [] { Ui().OpenRoomInstallDirect(Sofa()); }},
      {"room preview", [] { Ui().OpenRoomPreview(Sofa()); }},
      {"room storage", [] { Ui().OpenRoomInventory(); }},
      {"room store", [] { Ui().OpenRoomStore(); }},
      {"carpenter", [] { Ui().OpenCarpenter(); }},
      {"recipes", [] { Ui().OpenRoomRecipe(); }},
      {"recipe", [] { Ui().OpenRoomRecipeInfo(Tables().FindData("room_recipe").front(), {}); }},
      {"random recipes", [] { Ui().OpenRoomRandomRecipe(); }},
      {"carpenter's result", [] { Ui().OpenResultItemCarpenter(AnyText(), Sofa(), false, {}); }},
      {"cat talk", [] { Ui().ShowFX_CatTalk(Vec2(0, 0)); }},
  };
  return windows;
}

// Closes the windows on the stack, and removes those that would end themselves.
void CloseEverything(Player& player, const std::set<const Node*>& before) {
  player.Until([] { return !Ui().isShowLoading(); }, "the window's answers");
  // Some only hide when they close, since their usual owner keeps them for the next time.
  while (!Ui().OpenWindows().empty()) {
    const Ref<Window> window = Ui().OpenWindows().back();
    Ui().CloseWindowStep(true);
    window->Destroy();
  }
  for (const Ref<Node>& node : Stage::Get().Root().Children()) {
    if (!before.contains(&*node)) node->Destroy();
  }
  Ui().OnCompleteUnlockBackKey();
  MainSystem::Instance().isNowRunEvent = false;
  player.Step();
}

std::set<const Node*> TopNodes() {
  std::set<const Node*> nodes;
  for (const Ref<Node>& node : Stage::Get().Root().Children()) nodes.insert(&*node);
  return nodes;
}

// Times the call that opens the window, the frames that take in its server's answers and the list
// of what is to be drawn. The waits for the answers, and the frames of its opening animation after
// them, do not count.
double SecondsToBuild(Player& player, const Opener& window, Painter& painter, int& answers) {
  std::chrono::steady_clock::duration spent{};
  const auto timed = [&](const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    spent += std::chrono::steady_clock::now() - start;
  };
  timed([&] {
    window.open();
    Engine::Get().Step(0);
  });
  for (answers = 0; Ui().isShowLoading(); ++answers) {
    if (answers > 600) throw PlayError(fmt::format("{} waits in vain", window.name));
    HttpTransfer::WaitForAll(player.patience);
    timed([&] { player.Step(); });
  }
  painter.Clear();
  timed([&] { Stage::Get().Draw(painter); });
  return std::chrono::duration<double>(spent).count();
}

// Once it has been opened and closed a first time, so that its sprites are decoded.
void BuildWindow(benchmark::State& state) {
  const Opener& window = Windows().at(state.range(0));
  Player player({.language = "English"});
  player.StartAtHome("collector");
  Painter painter;
  int answers = 0;
  for (bool first = true; const auto _ : state) {
    do {
      const std::set<const Node*> before = TopNodes();
      if (window.prepare) window.prepare(player);
      const double seconds = SecondsToBuild(player, window, painter, answers);
      if (!first) state.SetIterationTime(seconds);
      CloseEverything(player, before);
    } while (std::exchange(first, false));
  }
  state.counters["answers"] = answers;
  state.counters["drawn"] = static_cast<double>(painter.Items().size());
  state.SetLabel(window.name);
}
BENCHMARK(BuildWindow)
    ->DenseRange(0, static_cast<int>(Windows().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// Each is drawn, as the player would see it, once it has opened. The first rounds fill the caches,
// and do not count; the second half of the run shows whether what is left keeps growing.
void MemoryOver1000Windows(benchmark::State& state) {
  std::vector<const Opener*> windows;
  for (const Opener& window : Windows()) {
    if (window.repeatable) windows.push_back(&window);
  }
  Player player({.language = "English"});
  player.StartAtHome("collector");
  size_t opened = 0;
  const auto open_and_close = [&] {
    const Opener& window = *windows[opened++ % windows.size()];
    const std::set<const Node*> before = TopNodes();
    if (window.prepare) window.prepare(player);
    window.open();
    player.Wait(0.2);
    Display::Get().Present();
    CloseEverything(player, before);
  };
  while (opened < 3 * windows.size()) open_and_close();
  state.counters["MB_before"] = Megabytes("VmRSS:");
  for (auto _ : state) {
    open_and_close();
    if (opened == 3 * windows.size() + state.max_iterations / 2) {
      state.counters["MB_midway"] = Megabytes("VmRSS:");
    }
  }
  state.counters["MB_after"] = Megabytes("VmRSS:");
  state.counters["MB_peak"] = Megabytes("VmHWM:");
}
BENCHMARK(MemoryOver1000Windows)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace plumtail
