/*
 * Turns the operations of a script into input events and frames of the real game. Game time moves
 * either in Step, which waits for requests on the wire, advances the clock and runs one frame, or
 * in LetTimePass, which jumps. Nodes are looked up by name anew at each attempt, since any frame
 * may change the screen. What cannot be seen or reached in time ends in a PlayError that carries
 * the screen's tree.
 */
#include "drive/player.h"

#include <fmt/format.h>

#include "base/http.h"
#include "base/text.h"
#include "core/main_system.h"
#include "drive/accounts.h"
#include "drive/screen.h"
#include "engine/layout/layouts.h"
#include "engine/os/display.h"
#include "engine/os/reachability.h"
#include "engine/render/text_layout.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"

namespace plumtail {
namespace {

using Kind = InputEvent::Kind;

constexpr int kFramesPerSecond = 60;
constexpr double kLongestWaitToTap = 10;

std::string Resolved(std::string_view text) {
  if (!text.starts_with('@')) return std::string(text);
  return Layouts::Get().find_text(std::string(text.substr(1)));
}

// As it shows: a text of the game's without its markup, and the script's own as it stands, as a
// name that looks like markup shows as typed.
std::string Shown(std::string_view text) {
  return text.starts_with('@') ? PlainText(Resolved(text)) : std::string(text);
}

std::optional<Vec2> PointOn(std::string_view name) {
  for (const Ref<Node>& node : screen::Matches(name)) {
    const Ref<ScrollView> list = node->Parent() ? node->Parent()->GetAbove<ScrollView>() : nullptr;
    if (const auto point = screen::TapPoint(*node)) return point;
    // A list with no tap point of its own is not scrolled, and the next match is tried instead.
    if (!list || !list->scrollable || !screen::TapPoint(list->Owner())) continue;
    list->Reveal(*node);
    if (const auto point = screen::TapPoint(*node)) return point;
  }
  return std::nullopt;
}

}  // namespace

// Prepare runs while game_ is being initialised and fills patience, folder_, data_folder_, server_
// and network_. These and clock_ must therefore be declared before game_, or their own
// initialisation would come after it and undo that.
Player::Player(Options options, DateTime now, std::optional<uint64_t> network_seed)
    : clock_(now), game_(Prepare(std::move(options), network_seed)) {}

EngineOptions Player::Prepare(Options options, std::optional<uint64_t> network_seed) {
  if (options.data_folder.empty()) options.data_folder = folder_.emplace().Location();
  data_folder_ = options.data_folder;
  // It plays as on a phone that is online, whatever this machine's network; a test may say not.
  Reachability::assumed = true;
  EngineOptions prepared = options.ForEngine();
  prepared.seed = options.seed.value_or(1);
  prepared.clock = &clock_;
  prepared.window = options.window;
  if (!network_seed) return prepared;

  constexpr std::chrono::milliseconds kShortPatience{250};
  patience = kShortPatience;
  Settings& settings = prepared.settings;
  server_.emplace(LocalServer::Options{.settings = settings,
                                       .data_folder = data_folder_,
                                       .utc_now = [this] { return clock_.UtcNow(); }});
  network_.emplace(server_->Address(), *network_seed);
  // Only the game's requests pass through the faults; resources come straight from the server.
  settings.game_server_release = settings.game_server_test = network_->Address();
  settings.resource_server_release = settings.resource_server_test = server_->Address();
  return prepared;
}

void Player::StartAtHome(std::string_view account) {
  // A copy, so the detour below holds for making the account and leaves the game's own addresses
  // alone.
  Settings settings = Engine::Get().GetSettings();
  // Made as the server's own pages make it, past any faults of the network.
  if (server_) settings.game_server_release = settings.game_server_test = server_->Address();
  const AccountIdentity identity = PrepareAccount(account, settings);
  MainSystem& main = MainSystem::Instance();
  main.Info = {identity.UUID, identity.UserKey, identity.ServiceSerial};
  main.ClearAccountState();
  main.SaveUserInfo();
  Stage::Get().LoadScene(Stage::Get().SceneName().empty() ? "Setting" : "Update");
  GoHome();
}

void Player::GoToTitle() {
  // A scene that has been asked for replaces the current one in the next frame.
  Step();
  // The condition acts as well as looks: it taps obstacles away, and the frames that those taps
  // take do not count towards the limit.
  Until(
      [this] {
        for (const char* obstacle : {"SystemUI_Dialogue/ButtonOk", "NoticePanel/ButtonClose"}) {
          if (PointOn(obstacle)) Tap(obstacle);
        }
        return Sees("Scene_Title/ButtonStart");
      },
      "the title");
}

void Player::GoHome() {
  GoToTitle();
  Tap("Scene_Title/ButtonStart");
  UntilScene("Game");
}

void Player::Step() {
  constexpr double kFrame = 1.0 / kFramesPerSecond;
  // This waits in real time, before the clock moves, so an answer that comes within patience costs
  // the game no time.
  HttpTransfer::WaitForAll(patience);
  if (const auto held_for = network_ ? network_->HeldFor() : std::nullopt) {
    // The player looks away from the offer to resend, and comes back to press it.
    LetTimePass(*held_for);
    // Only after the jump, as the held request may go on once its time has passed.
    network_->Release();
  }
  clock_.Advance(TimeSpan::FromSeconds(kFrame));
  Engine::Get().Step(kFrame);
  Call(after_frame);
}

void Player::Wait(double seconds) {
  // Rounded to whole frames: 0.2 seconds are 12, and less than half a frame is none at all.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) Step();
}

void Player::Until(const std::function<bool()>& condition, std::string_view what, double limit) {
  // The condition is checked before the first frame, so one that already holds costs no time. A
  // limit of 10 seconds allows 600 frames and 601 checks.
  for (double frames = limit * kFramesPerSecond; !condition(); --frames) {
    if (frames <= 0)
      throw PlayError(fmt::format("Waited in vain for {}\n{}", what, screen::Tree()));
    Step();
  }
}

void Player::Until(std::string_view name, std::string_view text) {
  Until([&] { return Sees(name, text); }, fmt::format("{} {}", name, text));
}

void Player::UntilScene(std::string_view scene) {
  Until([&] { return Stage::Get().SceneName() == scene; }, fmt::format("the scene {}", scene));
}

void Player::Skip(double seconds) {
  // Gives requests on the wire a chance to finish before the jump, which could otherwise carry
  // them past a time-out.
  HttpTransfer::WaitForAll(patience);
  LetTimePass(seconds);
  Step();
}

void Player::LetTimePass(double seconds) {
  Engine::Get().Leave();
  clock_.Advance(TimeSpan::FromSeconds(seconds));
  Engine::Get().Return(seconds);
}

// Each event gets a frame of its own, so a press and its release are never handled in the same
// one.
void Player::Send(InputEvent event) {
  Input::Get().Push(std::move(event));
  Step();
}

Vec2 Player::Reach(std::string_view name) {
  // As a person would, it lets a window finish arriving, and does not aim at a fast target.
  constexpr float kSlowEnough = 2;
  std::optional<Vec2> point;
  Until(
      [&] {
        // Compares the point with that of the frame before, so at least one frame passes. A node
        // that moved from 100 to 101.5 is taken; one that moved from 100 to 103 is looked at again
        // after the next frame.
        const auto before = std::exchange(point, PointOn(name));
        return before && point && glm::distance(*before, *point) < kSlowEnough;
      },
      fmt::format("{} to be tappable", name), kLongestWaitToTap);
  return *point;
}

void Player::Tap(std::string_view name) { Tap(Reach(name)); }

void Player::Tap(Vec2 point) {
  Send({Kind::Press, point});
  Send({Kind::Release, point});
}

void Player::TapWhile(std::string_view name, std::string_view target) {
  constexpr int kMostTries = 600;
  Until(name);
  for (int tries = 0; Sees(name); ++tries) {
    // The node was seen just now, so Absent throws here.
    if (tries == kMostTries) return Absent(name);
    for (const std::string& each : Split(target, '|')) {
      // A target that cannot be tapped now is passed over, not waited for as Reach would.
      if (const auto point = PointOn(each)) Tap(*point);
    }
    Wait(0.1);
  }
}

void Player::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 20;
  Send({Kind::Press, from});
  // Starts at 1, as the press was already at the start: from 0 to 100 the moves go to 5, 10 and so
  // on, and the last is exactly at the end.
  for (int i = 1; i <= kMoves; ++i)
    Send({Kind::Move, glm::mix(from, to, static_cast<float>(i) / kMoves)});
  // Resting before letting go leaves a list where it was dragged to.
  Wait(0.4);
  Send({Kind::Release, to});
}

void Player::Wheel(Vec2 point, float notches) {
  // The wheel event carries the notches in place of a point, so the pointer has to be moved there
  // first.
  Send({Kind::Move, point});
  Send({Kind::Wheel, {0, notches}});
}

void Player::Type(std::string text) { Send({Kind::Text, {}, std::move(text)}); }

void Player::Back() { Send({Kind::Back}); }

bool Player::Sees(std::string_view name, std::string_view text) const {
  return std::ranges::any_of(screen::Matches(name), [&](const Ref<Node>& node) {
    // With no text any match will do; otherwise it is enough that one match contains the text.
    return text.empty() || Contains(screen::TextOf(*node), Shown(text));
  });
}

std::string Player::TextOf(std::string_view name) const {
  // Throws when nothing matches, so there is a first match to take below.
  Expect(name);
  return screen::TextOf(*screen::Matches(name).front());
}

void Player::Expect(std::string_view name, std::string_view text) const {
  if (Sees(name, text)) return;
  throw PlayError(fmt::format("{} {} is not on screen\n{}", name, Resolved(text), screen::Tree()));
}

void Player::Absent(std::string_view name) const {
  if (Sees(name)) throw PlayError(fmt::format("{} is on screen\n{}", name, screen::Tree()));
}

void Player::Shot(const Path& file) {
  // Written before the check, so that a failure still leaves its picture behind.
  if (!file.empty()) WriteFile(file, Display::Get().Capture().EncodePng());
  const std::vector<std::string> overflowing = screen::OverflowingTexts();
  if (!overflowing.empty())
    throw PlayError("Texts overflow their boxes:\n" + Join(overflowing, "\n"));
}

}  // namespace plumtail
