/*
 * Answers questions about the scene as it stands at the moment of the call, keeping nothing
 * between calls. The listings and texts all rest on Walk, which goes down the tree and leaves out
 * what cannot be seen; VisibleNodes and Matches turn its order round to put the uppermost first.
 * TapPoint instead asks the stage's own hit test, because a node that Walk reports may still be
 * covered by another.
 */
#include "drive/screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace plumtail::screen {
namespace {

// Visits a parent before its children. An invisible child is left out with all that is below it.
// The starting node itself is neither tested nor visited.
void Walk(const Node& node, int depth, const std::function<void(Node&, int depth)>& visit) {
  Stage::ForEachActiveChild(node, [&](Node& child) {
    if (child.opacity <= 0 || child.scale.x == 0 || child.scale.y == 0) return;
    visit(child, depth);
    // Only a named node adds a level, so what stands below an unnamed one keeps that one's depth
    // and Tree, which leaves out unnamed nodes without text, shows no gaps.
    Walk(child, depth + !child.name.empty(), visit);
  });
}

// The last name must be the node's own. The others must occur above it in the same order, but
// other nodes may come between: "Shop/Buy" also finds Shop/Panel/Buy.
bool HasPath(const Node& node, const std::vector<std::string>& names) {
  if (node.name != names.back()) return false;
  auto wanted = names.rbegin() + 1;
  for (Ref<Node> above = node.Parent(); above && wanted != names.rend(); above = above->Parent()) {
    if (above->name == *wanted) ++wanted;
  }
  return wanted == names.rend();
}

bool Reaches(Vec2 point, const Node& node) {
  const Ref<Node> hit = Stage::Get().HitTest(point);
  if (!hit) return false;
  const Ref<Button> button = hit->GetAbove<Button>();
  // A button inside the node would take the tap for itself, and is not what was asked for.
  if (node.Get<Button>()) return button == node.Get<Button>();
  // A hit on the node that holds a slider counts for the parts inside it, such as one that the
  // caller named.
  const bool is_part_of_slider = hit->Get<Slider>() && node.IsInside(*hit);
  return hit->IsInside(node) || is_part_of_slider || (button && node.IsInside(button->Owner()));
}

}  // namespace

std::vector<Ref<Node>> VisibleNodes() {
  std::vector<Ref<Node>> nodes;
  Walk(Stage::Get().Root(), 0, [&](Node& node, int) { nodes.push_back(node); });
  std::ranges::reverse(nodes);
  return nodes;
}

std::vector<Ref<Node>> Matches(std::string_view path) {
  const std::vector<std::string> names = Split(path, '/');
  std::vector<Ref<Node>> nodes;
  Walk(Stage::Get().Root(), 0, [&](Node& node, int) {
    // Putting each find in front gives the same uppermost-first order as the reversal in
    // VisibleNodes.
    if (HasPath(node, names)) nodes.insert(nodes.begin(), node);
  });
  return nodes;
}

std::string TextOf(const Node& node) {
  std::vector<std::string> lines;
  const auto read = [&](const Node& each, int) {
    const Ref<Label> label = each.Get<Label>();
    if (label && !label->GetText().empty()) lines.push_back(label->ShownText());
  };
  // Walk leaves out its starting node, so that one is read here, whether or not it is visible
  // itself.
  read(node, 0);
  Walk(node, 0, read);
  return Join(lines, "\n");
}

std::optional<Vec2> TapPoint(const Node& node) {
  // A figure stands on a node of no size, so the search reaches a little way around it.
  constexpr float kFigureReach = 120;
  constexpr int kRings = 8;
  Rect area = node.WorldBounds();
  if (area.IsEmpty()) area = area.Grown(kFigureReach);
  // Cut to the canvas before points are chosen, so that a node partly out of view is tried across
  // the part that shows.
  area = area.Intersection(kCanvas);
  if (area.IsEmpty()) return std::nullopt;
  // Tries the middle first, then square rings around it, so the point found lies as near the
  // middle as the grid allows. That is at most 15 x 15 = 225 hit tests.
  for (int ring = 0; ring < kRings; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; ++x) {
        // The points further in were tried with the smaller rings.
        if (std::max(std::abs(x), std::abs(y)) != ring) continue;
        // Steps are a sixteenth of the area: x = 1 lies at 0.5625 of the width. The outermost
        // ring, 7, spans 0.0625 to 0.9375 and so keeps off the edges.
        const Vec2 point = area.At(0.5f + Vec2(x, y) / (2.f * kRings));
        if (Reaches(point, node)) return point;
      }
    }
  }
  return std::nullopt;
}

std::vector<std::string> OverflowingTexts() {
  std::vector<std::string> found;
  for (const Ref<Node>& node : VisibleNodes()) {
    const Ref<Label> label = node->Get<Label>();
    if (label && label->Overflows())
      found.push_back(fmt::format("{} \"{}\"", node->Path(), label->GetText()));
  }
  return found;
}

std::vector<std::string> EmptyImages() {
  std::vector<std::string> found;
  for (const Ref<Node>& node : VisibleNodes()) {
    const Ref<Image> image = node->Get<Image>();
    if (image && !image->hidden && !image->GetSprite()) found.push_back(node->Path());
  }
  return found;
}

std::string Tree() {
  std::string tree = fmt::format("scene {}\n", Stage::Get().SceneName());
  Walk(Stage::Get().Root(), 0, [&](Node& node, int depth) {
    const Ref<Label> label = node.Get<Label>();
    // Line breaks are written out as \n to keep each node on one line.
    const std::string text = label ? Replace(label->ShownText(), "\n", "\\n") : "";
    if (node.name.empty() && text.empty()) return;
    const Rect bounds = node.WorldBounds();
    // The empty string padded to depth * 2 makes the indent: six blanks at depth 3.
    tree += fmt::format("{:{}}{}{} at {:.0f} {:.0f}, {:.0f}x{:.0f}\n", "", depth * 2, node.name,
                        text.empty() ? "" : " \"" + text + "\"", bounds.Center().x,
                        bounds.Center().y, bounds.Size().x, bounds.Size().y);
  });
  return tree;
}

}  // namespace plumtail::screen
