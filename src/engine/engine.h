#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/settings.h"
#include "engine/service.h"

namespace plumtail {

class DrivenClock;

struct EngineOptions {
  Settings settings;
  Path data_folder;
  std::optional<uint64_t> seed;
  // With a driven clock the engine opens no window, plays no sound and leaves the desktop alone.
  // The caller then runs the frames with Step.
  const DrivenClock* clock = nullptr;
  // A window on the desktop all the same, for a test of what the desktop shows.
  bool window = false;
};

// Owns the engine's services and runs the frames.
class Engine : public Service<Engine> {
 public:
  // Throws SetupError when the data folder cannot be used, or another game is using it.
  explicit Engine(EngineOptions options);
  // Tells the components that the game quits.
  ~Engine();

  const Settings& GetSettings() const { return options_.settings; }
  const Path& DataFolder() const { return options_.data_folder; }

  int frames_per_second = 60;
  // Whether frames go on while the window is minimised.
  bool runs_in_background = false;
  // Called several times a second while they do not.
  std::function<void()> while_away;

  // Shows frames until something quits.
  void Run();
  // One frame, without drawing it.
  void Step(double seconds);

  // Takes effect after this frame.
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  // The player leaves the game, and comes back after that long.
  void Leave();
  void Return(double seconds_away);

 private:
  struct Services;

  EngineOptions options_;
  std::unique_ptr<Services> services_;
  bool quitting_ = false;
  bool away_ = false;
};

}  // namespace plumtail
