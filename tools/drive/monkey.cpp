#include "drive/monkey.h"

#include <algorithm>

#include "core/main_system.h"
#include "drive/screen.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "home/map/home_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Monkey::Act() {
  constexpr double kSkips[] = {5, 60, 600, 3600, 90'000};
  // The spots lie mostly beyond the part of the map in view, so a cat is seldom found by chance.
  if (Below(8) == 0) {
    if (const auto cat = HidingCat()) return player_.Tap(*cat);
  }
  const int roll = Below(100);
  if (roll < 68) {
    player_.Tap(SomeButton());
  } else if (roll < 76) {
    player_.Tap(Anywhere());
  } else if (roll < 84) {
    const Vec2 from = SomeButton();
    player_.Drag(from, Anywhere());
  } else if (roll < 90) {
    player_.Back();
  } else if (roll < 93) {
    player_.Type(Below(2) ? "Tama" : "고양이");
  } else if (roll < 96) {
    player_.Skip(kSkips[Below(std::size(kSkips))]);
  } else {
    player_.Wait(1);
  }
  // Often no pause at all, which is when screens and answers cross.
  if (Below(2)) player_.Wait(0.2);
}

bool Monkey::GoHome() {
  constexpr int kMostTries = 300;
  for (int tries = 0; tries < kMostTries; ++tries) {
    if (Engine::Get().IsQuitting()) return false;
    if (IsHome()) {
      // Not just passing through.
      player_.Wait(1);
      if (IsHome()) return true;
    }
    // Mostly what leads out, then the back key, and now and then whatever there is.
    const std::optional<Vec2> way_out = WayOut();
    if (tries % 4 == 3) {
      player_.Tap(SomeButton());
    } else if (tries % 4 == 2 || !way_out) {
      player_.Back();
    } else {
      player_.Tap(*way_out);
    }
    player_.Wait(0.6);
  }
  throw PlayError("Home cannot be reached again\n" + screen::Tree());
}

bool Monkey::IsHome() {
  return Stage::Get().SceneName() == "Game" && !Ui().isInterfaceOnScreen() &&
         !MainSystem::Instance().isNowRunEvent;
}

std::optional<Vec2> Monkey::WayOut() {
  // Those that leave come before those that go on.
  constexpr const char* kWaysOut[] = {"ButtonClose",
                                      "buttonClose",
                                      "ButtonCloseDialogue",
                                      "ButtonCancel",
                                      "ButtonNo",
                                      "SkipButton",
                                      "ButtonOk",
                                      "ButtonOK",
                                      "NextButton",
                                      "Scene_Title/ButtonStart"};
  for (const char* name : kWaysOut) {
    for (const Ref<Node>& node : screen::Matches(name)) {
      if (const auto point = screen::TapPoint(*node)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> Monkey::HidingCat() {
  const auto home = IsHome() ? FindInScene<Home_Manager>() : nullptr;
  if (!home) return std::nullopt;
  const bool mine = home->CheckHideAndSeek(Home_Manager::kMyCatID);
  if (!mine && !home->CheckHideAndSeek(Home_Manager::kMyCatID + 1)) return std::nullopt;
  const Ref<Node> cat = FindInScene(mine ? "ButtonMyCat" : "ButtonFriendCat");
  if (!cat) return std::nullopt;
  // The map scrolls to it, as the player's drag would.
  if (const Ref<ScrollView> map = cat->Parent()->GetAbove<ScrollView>()) map->Reveal(*cat);
  return screen::TapPoint(*cat);
}

int Monkey::Below(size_t count) { return static_cast<int>(chance_() % count); }

Vec2 Monkey::Anywhere() { return kCanvas.At({Below(1000) / 1000.f, Below(1000) / 1000.f}); }

Vec2 Monkey::SomeButton() {
  std::vector<Vec2> points;
  for (const Ref<Node>& node : screen::VisibleNodes()) {
    if (!node->Get<Button>()) continue;
    const Ref<Node> hit = Stage::Get().HitTest(node->WorldCenter());
    if (hit && hit->IsInside(*node)) points.push_back(node->WorldCenter());
  }
  return points.empty() ? Anywhere() : points[Below(points.size())];
}

}  // namespace plumtail
