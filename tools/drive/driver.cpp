#include "drive/driver.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "drive/agreement.h"
#include "drive/faulty_network.h"
#include "drive/monkey.h"
#include "drive/player.h"
#include "drive/process.h"
#include "drive/screen.h"
#include "net/gateway/http_manager.h"

namespace plumtail {
namespace {

// What befell the requests of every launch behind a faulty network, and the errors that followed.
struct NetworkTally : FaultyNetwork::Counts {
  int expected_errors = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NetworkTally, passed, dropped, lost, delayed, garbled, late,
                                   late_finds, expected_errors)

// What one launch hands on to the next.
struct Progress {
  size_t line = 0;
  int launches = 0;
  int64_t ticks = Player::FirstMoment().Ticks();
  int monkey_acts_done = 0;
  std::map<std::string, std::string> notes;
  bool faulty_network = false;
  NetworkTally network;
  // The launches still to be killed, and the account that must outlive them.
  bool kills_armed = false;
  int kills_left = 0;
  int kills_done = 0;
  int64_t account = 0;
  bool was_killed = false;
  int agreements = 0;  // Times that the game's copy of the account was found to be the server's.
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, line, launches, ticks, monkey_acts_done, notes,
                                   faulty_network, network, kills_armed, kills_left, kills_done,
                                   account, was_killed, agreements)

// How long a launch may live before the driver kills it, in milliseconds. Long enough to reach
// home and play there for a while; the kill may also come during the start-up.
constexpr int kLongestLifeBeforeKill = 12'000;
constexpr int kKilled = 128 + SIGKILL;

// The gateway's offer to send a request again.
constexpr std::string_view kResendButton = "SystemUI_SelectButtons/Button0";
constexpr std::string_view kTryAgain = "@146";

Progress ReadProgress(const Path& file) {
  const auto text = ReadFile(file);
  return text ? nlohmann::json::parse(*text).get<Progress>() : Progress{};
}

void Report(const Progress& progress) {
  const NetworkTally& network = progress.network;
  if (network.Total() > 0) {
    std::cout << fmt::format(
        "plumtail-drive: of {} requests, {} were dropped, {} lost their answer, {} were delayed "
        "and {} garbled; {} copies of a request with a lost answer came late, {} of them finds "
        "of a cat after its rest; {} errors followed them\n",
        network.Total(), network.dropped, network.lost, network.delayed, network.garbled,
        network.late, network.late_finds, network.expected_errors);
  }
  if (progress.kills_done > 0) {
    std::cout << fmt::format(
        "plumtail-drive: killed the game {} times, and it came back each time\n",
        progress.kills_done);
  }
  if (progress.agreements > 0) {
    std::cout << fmt::format("plumtail-drive: the game agreed with its server {} times\n",
                             progress.agreements);
  }
  std::cout << fmt::format("plumtail-drive: {} launches\n", progress.launches);
}

// The arguments of a line, taken one by one.
class Words {
 public:
  explicit Words(const std::vector<std::string>& words) : rest_(words.rbegin(), words.rend()) {}

  bool IsEmpty() const { return rest_.empty(); }
  bool IsNumberNext() const { return rest_.size() > 1 && TryParseFloat(rest_.back()); }
  std::string Next() {
    if (rest_.empty()) throw PlayError("A word is missing");
    std::string word = std::move(rest_.back());
    rest_.pop_back();
    return word;
  }
  std::string NextOrEmpty() { return IsEmpty() ? "" : Next(); }
  Vec2 NextPoint() { return {ParseFloat(Next()), ParseFloat(Next())}; }

 private:
  std::vector<std::string> rest_;
};

// One process of the game, playing on from where the last one stopped.
class Launch {
 public:
  Launch(const Options& options, const Path& progress_file, const Path& shot_folder)
      : progress_file_(progress_file),
        shot_folder_(shot_folder),
        progress_(ReadProgress(progress_file)),
        seed_(options.seed.value_or(1) + 1000 * progress_.launches++),
        player_(WithSeed(options), DateTime(progress_.ticks),
                progress_.faulty_network ? std::optional(seed_) : std::nullopt) {
    network_ = player_.Network();
    network_before_ = progress_.network;
    // The driver may kill this process at any moment, and the next launch takes up from here.
    if (progress_.kills_left > 0) player_.after_frame = [this] { SaveProgress(); };
  }

  int Play(const std::vector<ScriptLine>& script) {
    player_.Start();
    try {
      if (progress_.was_killed) Recover();
    } catch (const std::exception& error) {
      std::cerr << "After the game was killed: " << error.what() << '\n';
      return 1;
    }
    while (progress_.line < script.size() && !is_over_) {
      const ScriptLine& line = script[progress_.line];
      try {
        Words words(line.words);
        Run(words);
        if (!words.IsEmpty()) throw PlayError("There are too many words");
        RequireCleanLog();
      } catch (const std::exception& error) {
        std::cerr << fmt::format("{}: {}\n{}\n", line.where, Join(line.words, " "), error.what());
        return 1;
      }
      if (!again_) ++progress_.line;
    }
    SaveProgress();
    return 0;
  }

 private:
  Options WithSeed(Options options) const {
    options.seed = seed_;
    return options;
  }

  void Run(Words& words) {
    const std::string verb = words.Next();
    if (verb == "tap") return player_.Tap(PointToPress(words));
    if (verb == "drag") return Drag(words);
    if (verb == "type") return player_.Type(words.Next());
    if (verb == "back") return player_.Back();
    if (verb == "wait") return player_.Wait(ParseDouble(words.Next()));
    if (verb == "skip") return player_.Skip(ParseDouble(words.Next()));
    if (verb == "shot") return Shot(words.Next());
    if (verb == "tree") return void(std::cout << screen::Tree());
    if (verb == "monkey") return PlayAtRandom(ParseInt(words.Next()));
    if (verb == "account") return player_.StartAtHome(words.Next());
    if (verb == "set") return SetColumn(words);
    if (verb == "scene") return player_.UntilScene(words.Next());
    if (verb == "title") return player_.GoToTitle();
    if (verb == "home") return player_.GoHome();
    if (verb == "relaunch") return void(is_over_ = true);
    if (verb == "kill") return Kill();
    if (verb == "network") return ChangeNetwork(words.Next());
    if (verb == "kills") return PlayUntilKilled(ParseInt(words.Next()));
    if (verb == "homeward") return GoHomeward();
    if (verb == "agree") return RequireAgreement();

    const std::string name = words.NextOrEmpty();
    if (verb == "until") return player_.Until(name, words.NextOrEmpty());
    if (verb == "expect") return player_.Expect(name, words.NextOrEmpty());
    if (verb == "absent") return player_.Absent(name);
    if (verb == "note") return void(progress_.notes[name] = player_.TextOf(name));
    if (verb == "same") return RequireSame(name);
    if (verb == "while" && words.Next() == "tap") return player_.TapWhile(name, words.Next());
    throw PlayError("The driver does not know this word");
  }

  Vec2 PointToPress(Words& words) {
    return words.IsNumberNext() ? words.NextPoint() : player_.Reach(words.Next());
  }

  void Drag(Words& words) {
    const Vec2 from = PointToPress(words);
    if (words.IsNumberNext()) return player_.Drag(from, words.NextPoint());
    const std::string name = words.Next();
    player_.Expect(name);
    player_.Drag(from, screen::Matches(name).front()->WorldCenter());
  }

  static void SetColumn(Words& words) {
    const std::string table = words.Next();
    const std::string column = words.Next();
    const std::string value = words.Next();
    for (const std::string& copy : {table, table + "_" + MainSystem::Instance().Lang}) {
      if (!Tables().GetDB(copy) && copy != table) continue;
      for (Chunk* cell : Tables().GetDataForEdit(copy, column)) cell->Value = value;
    }
    Db().PreLoadBrimDatabase();
  }

  // A script's picture also fails on a sprite that could not be found, which would leave a hole.
  void Shot(const Path& file) {
    player_.Shot(shot_folder_.empty() ? Path() : shot_folder_ / file);
    const std::vector<std::string> empty = screen::EmptyImages();
    if (!empty.empty()) throw PlayError("Images have no sprite:\n" + Join(empty, "\n"));
  }

  void RequireSame(const std::string& name) const {
    const std::string now = player_.TextOf(name);
    const auto noted = progress_.notes.find(name);
    if (noted == progress_.notes.end()) throw PlayError("It was never noted");
    if (now != noted->second)
      throw PlayError(fmt::format("\"{}\" became \"{}\"", noted->second, now));
  }

  void PlayAtRandom(int count) {
    // Every so often it must find its way home, or it has met a dead end.
    constexpr int kActsBetweenHomecomings = 500;
    Monkey monkey(player_, seed_ + progress_.line);
    int late_copies = LateCopies();
    while (progress_.monkey_acts_done++ < count) {
      monkey.Act();
      RequireCleanLog();
      // A copy of a request whose answer was lost has come late: were it booked again, the
      // two would differ now, and no longer after a relaunch.
      const bool came_late = std::exchange(late_copies, LateCopies()) != late_copies;
      if (progress_.monkey_acts_done % kActsBetweenHomecomings == 0 || came_late) {
        if (!monkey.GoHome()) return TakeUpAgain();
        // Before a relaunch loads the server's copy again, which would hide a difference.
        RequireAgreement();
      }
      if (Engine::Get().IsQuitting()) return TakeUpAgain();
    }
    progress_.monkey_acts_done = 0;
  }

  void GoHomeward() {
    if (!Monkey(player_, seed_ + progress_.line).GoHome()) TakeUpAgain();
  }

  // The game has quit, and the next launch runs this line again.
  void TakeUpAgain() { again_ = is_over_ = true; }

  void Kill() {
    ++progress_.line;
    SaveProgress();
    DieSuddenly();
  }

  void ChangeNetwork(const std::string& kind) {
    if (kind != "faulty" && kind != "sound") throw PlayError("A network is faulty or sound");
    progress_.faulty_network = kind == "faulty";
    is_over_ = true;
  }

  // Arms the kills and relaunches, so that the driver can time the next launch; then plays at
  // random until it has been killed often enough.
  void PlayUntilKilled(int count) {
    constexpr int kEndless = std::numeric_limits<int>::max();
    if (!progress_.kills_armed) {
      progress_.account = MainSystem::Instance().Info.UserKey;
      if (progress_.account == 0) throw PlayError("There is no account yet");
      progress_.kills_left = count;
      progress_.kills_armed = true;
      return TakeUpAgain();
    }
    if (progress_.kills_left == 0) {
      progress_.kills_armed = false;
      progress_.monkey_acts_done = 0;
      return;
    }
    PlayAtRandom(kEndless);
    if (!is_over_) throw PlayError("It was never killed");
  }

  // Where the game was killed, it must start again at home, with the same account.
  void Recover() {
    progress_.was_killed = false;
    player_.GoHome();
    const int64_t account = MainSystem::Instance().Info.UserKey;
    if (account != progress_.account) {
      throw PlayError(
          fmt::format("The game came back as account {}, not {}", account, progress_.account));
    }
    RequireAgreement();
  }

  int LateCopies() const {
    const FaultyNetwork* network = network_;
    return network ? network->Tally().late : 0;
  }

  // Once no request is on its way, the game's copy of the account is the server's.
  void RequireAgreement() {
    // Long enough for a request that waits for the gateway, or for a delayed call, to go out.
    constexpr int kQuietFrames = 30;
    int quiet = 0;
    player_.Until(
        [&] {
          // Told that the server could not be reached, a player tries again: the request keeps
          // the gateway until someone does.
          if (player_.Sees(kResendButton, kTryAgain)) player_.Tap(kResendButton);
          const Ref<HttpManager> gateway = HttpManager::Instance();
          quiet = gateway && gateway->IsBusy() ? 0 : quiet + 1;
          return quiet >= kQuietFrames;
        },
        "no request to be on its way");
    const std::vector<std::string> differences = Disagreements(player_.DataFolder());
    if (!differences.empty()) {
      throw PlayError("The game and its server disagree:\n" + Join(differences, "\n"));
    }
    ++progress_.agreements;
  }

  void RequireCleanLog() const {
    if (logged_error_) throw PlayError("An error was logged\n" + screen::Tree());
  }

  void SaveProgress() {
    if (network_) {
      progress_.network = network_before_;
      progress_.network += network_.load()->Tally();
      progress_.network.expected_errors += expected_errors_;
    }
    progress_.ticks = player_.UtcNow().Ticks();
    WriteFile(progress_file_, nlohmann::json(progress_).dump());
  }

  Path progress_file_;
  Path shot_folder_;
  Progress progress_;
  uint64_t seed_;
  bool is_over_ = false;
  bool again_ = false;
  std::atomic<bool> logged_error_ = false;
  std::atomic<const FaultyNetwork*> network_ = nullptr;
  std::atomic<int> expected_errors_ = 0;
  NetworkTally network_before_;
  // The gateway's report of an answer that it could not read or apply is the network's doing
  // when that answer was spoilt. Anything else that goes wrong after it is the game's.
  LogListener listener_{[this](LogLevel level, std::string_view text) {
    if (level != LogLevel::Error) return;
    const FaultyNetwork* network = network_;
    const bool about_an_answer =
        Contains(text, "Packet Deserialize") || Contains(text, "in response handler");
    if (network && network->LastWasSpoilt() && about_an_answer) {
      ++expected_errors_;
    } else {
      logged_error_ = true;
    }
  }};
  Player player_;
};

}  // namespace

int Drive(const std::vector<ScriptLine>& script, Options options, const Path& shot_folder) {
  const TemporaryFolder scratch;
  const Path progress_file = scratch / "progress.json";
  if (options.data_folder.empty()) options.data_folder = scratch / "data";
  // Its own, so that when the driver kills never changes what the game draws.
  std::mt19937_64 chance(options.seed.value_or(1));
  while (ReadProgress(progress_file).line < script.size()) {
    std::optional<std::chrono::milliseconds> kill_after;
    if (ReadProgress(progress_file).kills_left > 0) {
      kill_after = std::chrono::milliseconds(
          std::uniform_int_distribution<int>(0, kLongestLifeBeforeKill)(chance));
    }
    const int status = RunInNewProcess(
        [&] {
          try {
            return Launch(options, progress_file, shot_folder).Play(script);
          } catch (const SetupError& error) {
            std::cerr << "plumtail-drive: " << error.what() << '\n';
            return 2;
          }
        },
        kill_after);
    if (status == kKilled) {
      Progress progress = ReadProgress(progress_file);
      std::cerr << fmt::format("plumtail-drive: killed the game after {} ms, on line {}\n",
                               kill_after->count(), progress.line + 1);
      --progress.kills_left;
      ++progress.kills_done;
      progress.was_killed = true;
      WriteFile(progress_file, nlohmann::json(progress).dump());
      continue;
    }
    if (status > 2) std::cerr << "plumtail-drive: the game ended with status " << status << '\n';
    if (status != 0) return status == 2 ? 2 : 1;
  }
  Report(ReadProgress(progress_file));
  return 0;
}

}  // namespace plumtail
