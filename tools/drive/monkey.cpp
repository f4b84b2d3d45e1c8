#include "drive/monkey.h"

#include <algorithm>

#include "drive/screen.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"

namespace plumtail {

void Monkey::Act() {
  constexpr double kSkips[] = {5, 60, 600, 3600, 90'000};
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
