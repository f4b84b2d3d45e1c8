#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drive/faulty_network.h"
#include "engine/clock.h"
#include "engine/scene/input.h"
#include "main/game.h"
#include "main/options.h"
#include "server/local_server.h"

namespace plumtail {

// Something that the player tried could not be done, or was not as expected.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays the real game with no window unless its options ask for one, on a clock that moves only
// with its frames. The words of docs/testing.md are its operations, and each throws PlayError when
// it fails.
class Player {
 public:
  // A Saturday morning, so that the home map starts in daylight.
  static DateTime FirstMoment() { return DateTime(2025, 3, 1, 10, 0, 0); }

  // With no data folder it uses a fresh temporary one, and with no seed a fixed one. The stage
  // stays empty until Start. With a seed for the network, the game speaks to its server through a
  // FaultyNetwork, and the clock no longer waits long for an answer, so that a late one can miss
  // the game's time-out.
  explicit Player(Options options = {}, DateTime now = FirstMoment(),
                  std::optional<uint64_t> network_seed = std::nullopt);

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
  const Path& DataFolder() const { return data_folder_; }
  // None unless it was asked for.
  const FaultyNetwork* Network() const { return network_ ? &*network_ : nullptr; }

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
  // The game is paused, every clock jumps, and it resumes.
  void LetTimePass(double seconds);
  EngineOptions Prepare(Options options, std::optional<uint64_t> network_seed);

  std::optional<TemporaryFolder> folder_;
  Path data_folder_;
  DrivenClock clock_;
  // Only behind a faulty network, which must stand between the game and its own server.
  std::optional<LocalServer> server_;
  std::optional<FaultyNetwork> network_;
  Game game_;
};

}  // namespace plumtail
