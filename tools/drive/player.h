#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/scene/input.h"
#include "main/game.h"
#include "main/options.h"

namespace plumtail {

// Something that the player tried could not be done, or was not as expected.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays the real game with no window, on a clock that moves only with its frames. The words of
// docs/testing.md are its operations, and each throws PlayError when it fails.
class Player {
 public:
  // A Saturday morning, so that the home map starts in daylight.
  static DateTime FirstMoment() { return DateTime(2025, 3, 1, 10, 0, 0); }

  // With no data folder it uses a fresh temporary one, and with no seed a fixed one. The stage
  // stays empty until Start.
  explicit Player(Options options = {}, DateTime now = FirstMoment());

  // How long, in real time, the clock stands still for a request that is on the wire.
  std::chrono::milliseconds patience{30'000};
  // Called after every frame.
  std::function<void()> after_frame;

  void Start() { game_.Start(); }
  // Saves an account of drive/accounts.h as the player's, starts or restarts the game, and goes
  // home.
  void StartAtHome(std::string_view account);
  // Taps through the download's question and the notices, until the title's buttons show.
  void GoToTitle();
  // The same, and on through the start button to the home scene. It needs a saved account.
  void GoHome();

  DateTime UtcNow() const { return clock_.UtcNow(); }

  void Step();
  void Wait(double seconds);
  void Until(const std::function<bool()>& condition, std::string_view what, double limit = 60);
  void Until(std::string_view name, std::string_view text = {});
  void UntilScene(std::string_view scene);
  void Skip(double seconds);

  void Tap(std::string_view name);
  void Tap(Vec2 point);
  // Taps `target` whenever it can be tapped, until the node `name` is gone. "A|B" is both.
  void TapWhile(std::string_view name, std::string_view target);
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 point, float notches);
  void Type(std::string text);
  void Back();
  // Where a press reaches the node, once it can be reached.
  Vec2 Reach(std::string_view name);

  bool Sees(std::string_view name, std::string_view text = {}) const;
  std::string TextOf(std::string_view name) const;
  void Expect(std::string_view name, std::string_view text = {}) const;
  void Absent(std::string_view name) const;
  // An empty path checks the texts, but draws nothing.
  void Shot(const Path& file);

 private:
  void Send(InputEvent event);
  EngineOptions Prepare(Options options);

  std::optional<TemporaryFolder> folder_;
  DrivenClock clock_;
  Game game_;
};

}  // namespace plumtail
