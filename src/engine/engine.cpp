#include "engine/engine.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <thread>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/layout/layouts.h"
#include "engine/os/bridge.h"
#include "engine/os/desktop.h"
#include "engine/os/display.h"
#include "engine/os/preferences.h"
#include "engine/render/fonts.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

// Two games on one folder would each overwrite what the other saved.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    file_ = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (file_ < 0) throw SetupError("cannot write to the data folder " + folder.string());
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
      close(file_);
      throw SetupError("another game is already running on the data folder " + folder.string());
    }
    // What the last run printed, a crash's report included, outlives the start after it. Only the
    // game that holds the lock may move it: a second game would move aside the first one's log.
    std::filesystem::rename(folder / "game.log", folder / "game.previous.log", ignored);
    OpenLogFile(folder / "game.log");
  }
  ~FolderLock() { close(file_); }

 private:
  int file_;
};

double SecondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Only the first of the two clocks counts while the machine sleeps.
double SecondsAsleep() { return SecondsOf(CLOCK_BOOTTIME) - SecondsOf(CLOCK_MONOTONIC); }

}  // namespace

// The stage comes last, so that its components can use every other service to their very end.
struct Engine::Services {
  explicit Services(const EngineOptions& options)
      : lock(options.data_folder),
        clock(options.clock),
        preferences(options.data_folder / "preferences.json"),
        desktop(!options.clock),
        display(!options.clock || options.window, options.data_folder / "window.json"),
        audio(!options.clock) {}

  FolderLock lock;
  Clock clock;
  Preferences preferences;
  Fonts fonts;
  Desktop desktop;
  Display display;
  Audio audio;
  Bridge bridge;
  Layouts layouts;
  Input input;
  Stage stage;
};

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), services_(std::make_unique<Services>(options_)) {
  // Left to itself the allocator comes to keep bitmaps in its heap, which then never shrinks.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
  SeedChance(options_.seed);
}

Engine::~Engine() { services_->stage.Quit(); }

void Engine::Step(double seconds) {
  Services& s = *services_;
  s.clock.BeginFrame(seconds);
  s.stage.BeginFrame();
  s.input.Deliver();
  s.stage.Update();
  s.stage.EndFrame();
  s.audio.EndFrame();
  s.preferences.Flush();
}

void Engine::Leave() {
  if (std::exchange(away_, true)) return;
  services_->stage.SendPause(true);
  services_->stage.SendFocus(false);
  services_->audio.SetPaused(true);
  services_->preferences.Flush();
}

void Engine::Return(double seconds_away) {
  if (!std::exchange(away_, false)) return;
  services_->clock.Jump(seconds_away);
  services_->audio.SetPaused(false);
  services_->stage.SendFocus(true);
  services_->stage.SendPause(false);
}

void Engine::Run() {
  double last_frame = SecondsOf(CLOCK_BOOTTIME);
  double asleep = SecondsAsleep();
  const auto lap = [&] {
    const double now = SecondsOf(CLOCK_BOOTTIME);
    return now - std::exchange(last_frame, now);
  };

  while (!quitting_) {
    services_->display.PollEvents([&](Display::Request request) {
      if (request == Display::Request::Quit) Quit();
      if (request == Display::Request::Leave && !runs_in_background) Leave();
      if (request == Display::Request::Return && away_) Return(lap());
    });
    if (SecondsAsleep() - std::exchange(asleep, SecondsAsleep()) > 1 && !away_) {
      Leave();
      Return(lap());
    }
    double rest = 0.1;
    if (!away_) {
      Step(lap());
      services_->display.Present();
      rest = last_frame + 1.0 / frames_per_second - SecondsOf(CLOCK_BOOTTIME);
    } else if (while_away) {
      while_away();
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(rest));
  }
}

}  // namespace plumtail
