#include "drive/driver.h"

#include <fmt/format.h>

#include <atomic>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "drive/monkey.h"
#include "drive/player.h"
#include "drive/process.h"
#include "drive/screen.h"

namespace plumtail {
namespace {

// What one launch hands on to the next.
struct Progress {
  size_t line = 0;
  int launches = 0;
  int64_t ticks = Player::FirstMoment().Ticks();
  int monkey_acts_done = 0;
  std::map<std::string, std::string> notes;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, line, launches, ticks, monkey_acts_done, notes)

Progress ReadProgress(const Path& file) {
  const auto text = ReadFile(file);
  return text ? nlohmann::json::parse(*text).get<Progress>() : Progress{};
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
        player_(WithSeed(options), DateTime(progress_.ticks)) {}

  int Play(const std::vector<ScriptLine>& script) {
    player_.Start();
    while (progress_.line < script.size() && !is_over_) {
      const ScriptLine& line = script[progress_.line++];
      try {
        Words words(line.words);
        Run(words);
        if (!words.IsEmpty()) throw PlayError("There are too many words");
        RequireCleanLog();
      } catch (const std::exception& error) {
        std::cerr << fmt::format("{}: {}\n{}\n", line.where, Join(line.words, " "), error.what());
        return 1;
      }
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
    Monkey monkey(player_, seed_ + progress_.line);
    while (progress_.monkey_acts_done++ < count) {
      monkey.Act();
      RequireCleanLog();
      if (!Engine::Get().IsQuitting()) continue;
      // The next launch takes this line up again.
      --progress_.line;
      is_over_ = true;
      return;
    }
    progress_.monkey_acts_done = 0;
  }

  void Kill() {
    SaveProgress();
    DieSuddenly();
  }

  void RequireCleanLog() const {
    if (logged_error_) throw PlayError("An error was logged\n" + screen::Tree());
  }

  void SaveProgress() {
    progress_.ticks = player_.UtcNow().Ticks();
    WriteFile(progress_file_, nlohmann::json(progress_).dump());
  }

  Path progress_file_;
  Path shot_folder_;
  Progress progress_;
  uint64_t seed_;
  bool is_over_ = false;
  std::atomic<bool> logged_error_ = false;
  LogListener listener_{[this](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) logged_error_ = true;
  }};
  Player player_;
};

}  // namespace

int Drive(const std::vector<ScriptLine>& script, Options options, const Path& shot_folder) {
  const TemporaryFolder scratch;
  const Path progress_file = scratch / "progress.json";
  if (options.data_folder.empty()) options.data_folder = scratch / "data";
  while (ReadProgress(progress_file).line < script.size()) {
    const int status = RunInNewProcess([&] {
      try {
        return Launch(options, progress_file, shot_folder).Play(script);
      } catch (const SetupError& error) {
        std::cerr << "plumtail-drive: " << error.what() << '\n';
        return 2;
      }
    });
    if (status > 2) std::cerr << "plumtail-drive: the game ended with status " << status << '\n';
    if (status != 0) return status == 2 ? 2 : 1;
  }
  return 0;
}

}  // namespace plumtail
