#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "base/http.h"
#include "base/log.h"
#include "base/text.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "drive/player.h"
#include "drive/process.h"
#include "drive/screen.h"
#include "engine/scene/stage.h"
#include "server/database.h"

namespace plumtail {
namespace {

using Json = nlohmann::json;

enum class Death {
  Never,
  // The server has carried out the request, and the game has not heard of it.
  BeforeTheAnswer,
  AfterTheAnswer,
};

// Chance decides which of them the last trip has used up.
std::map<int32_t, int32_t> ItemsReceived() {
  std::map<int32_t, int32_t> items = MainSystem::Instance().ItemInven;
  for (const std::string& used : MainSystem::Instance().TravelingData.RemovePictureItems) {
    for (const std::string& id : Split(used, ',')) ++items[std::stoi(id)];
  }
  std::erase_if(items, [](const auto& item) { return item.first == 0 || item.second == 0; });
  return items;
}

// One process of the game, in which a newcomer does whatever the screen asks.
class Newcomer {
 public:
  Newcomer(const Path& folder, int launch, DateTime now)
      : folder_(folder),
        player_({.data_folder = folder, .language = "English", .seed = launch + 1}, now) {}

  // Leaves the time of the next launch in the file "died", or what the player owns in "finished".
  void Play(Death death, TimeSpan away) {
    player_.after_frame = [=, this] {
      PutOffHomePictures();
      if (death != Death::Never) DieAfterAChange(death, away);
    };
    GoHome();
    player_.Until([this] { return TapOrBeDone(); }, "the tutorials' end", 300);
    RequireNoTrouble();
    const MainSystem& main = MainSystem::Instance();
    const Json owned{{"hearts", main.User.Heart},
                     {"stars", main.User.Cash},
                     {"items", ItemsReceived()},
                     {"pictures", main.User.PictureTotalCount},
                     {"posts", main.ContentListData}};
    WriteFile(folder_ / "finished", owned.dump());
  }

 private:
  void GoHome() {
    player_.Start();
    player_.GoToTitle();
    player_.Tap("ButtonStart");
    if (MainSystem::Instance().Info.UUID.empty()) {
      player_.Tap("ButtonNewGame");
      player_.Tap("buttonGuest");
      player_.Type("Mochi");
      player_.Tap("ButtonOk");
    }
    player_.UntilScene("Game");
  }

  // No home picture shall fall due between the two tutorials. The home wait takes its first look
  // as the home scene starts, so it is put off before that too.
  static void PutOffHomePictures() {
    const std::string scene = Stage::Get().SceneName();
    MainSystem& main = MainSystem::Instance();
    if ((scene == "Title" || scene == "Game") && main.HomeWaitStartTime < Now().AddMinutes(5)) {
      main.RefrashHomePictureWait();
    }
  }

  bool TapOrBeDone() {
    if (Stage::Get().SceneName() != "Game") throw PlayError("A refusal has restarted the game");
    if (Tuto_Manager::Instance().AreTripTutorialsComplete()) return true;
    // The last two can be reached only between the tutorials.
    for (const char* name : {"ButtonOk", "ButtonComplete", "NextButton", "buttonNextDialogue",
                             "focusIcon", "Ticket_Slot (1)", "Button_Trip"}) {
      const std::vector<Ref<Node>> nodes = screen::Matches(name);
      const auto point = nodes.empty() ? std::nullopt : screen::TapPoint(*nodes.front());
      if (!point) continue;
      player_.Tap(*point);
      break;
    }
    return false;
  }

  // The server keeps an account's last request whenever that changed something.
  std::string LastChange() {
    const auto replay = database_.FindReplay(MainSystem::Instance().Info.UserKey);
    return replay ? replay->fingerprint : "";
  }

  void DieAfterAChange(Death death, TimeSpan away) {
    HttpTransfer::WaitForAll(player_.patience);
    const std::string change = LastChange();
    // What logging in changes does not count.
    if (Stage::Get().SceneName() != "Game") last_change_ = change;
    const bool is_answered = has_changed_;
    has_changed_ |= !change.empty() && change != last_change_;
    if (!(death == Death::BeforeTheAnswer ? has_changed_ : is_answered)) return;
    RequireNoTrouble();
    // With the cat at home, a long absence would bring pictures of its own.
    const bool is_cat_out = !MainSystem::Instance().TravelingData.isEnd;
    const DateTime back = player_.UtcNow() + (is_cat_out ? away : TimeSpan());
    WriteFile(folder_ / "died", std::to_string(back.Ticks()));
    DieSuddenly();
  }

  void RequireNoTrouble() const {
    if (has_trouble_) throw PlayError("An error was logged, or a target or a dialogue is missing");
  }

  Path folder_;
  std::atomic<bool> has_trouble_ = false;
  LogListener listener_{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error || line.starts_with("The tutorial lacks")) has_trouble_ = true;
  }};
  Player player_;
  server::Database database_{folder_ / "server.db"};
  std::string last_change_;
  bool has_changed_ = false;
};

struct Outcome {
  Json owned;
  int deaths = 0;
};

Outcome PlayBothTutorials(Death death, TimeSpan away) {
  constexpr int kMostLaunches = 40;
  const TemporaryFolder folder;
  DateTime now = Player::FirstMoment();
  for (int launch = 0; launch < kMostLaunches; ++launch) {
    const int status = RunInNewProcess([&] {
      Newcomer(folder.Location(), launch, now).Play(death, away);
      return 0;
    });
    if (status != 0) throw std::runtime_error("Launch " + std::to_string(launch) + " failed");
    if (const auto owned = ReadFile(folder / "finished")) return {Json::parse(*owned), launch};
    now = DateTime(std::stoll(ReadFile(folder / "died").value()));
  }
  throw std::runtime_error("The tutorials never end");
}

void ExpectTheUsualOutcome(Death death, TimeSpan away) {
  // Nine rewards, two requests for each of four pictures, two trips there and back, a heart and a
  // film. Dying after an answer lets the second request of a picture through with the first.
  const int least_deaths = death == Death::BeforeTheAnswer ? 23 : 19;
  const Outcome undisturbed = PlayBothTutorials(Death::Never, {});
  const Outcome outcome = PlayBothTutorials(death, away);
  EXPECT_GE(outcome.deaths, least_deaths);
  EXPECT_EQ(outcome.owned.dump(), undisturbed.owned.dump());
}

TEST(TutorialRestartTest, EveryRewardComesOnceWhenEachAnswerIsLost) {
  ExpectTheUsualOutcome(Death::BeforeTheAnswer, TimeSpan::FromSeconds(5));
}

TEST(TutorialRestartTest, EveryRewardComesOnceWhenTheTripsEndWhileThePlayerIsAway) {
  ExpectTheUsualOutcome(Death::AfterTheAnswer, TimeSpan::FromSeconds(3600));
}

}  // namespace
}  // namespace plumtail
