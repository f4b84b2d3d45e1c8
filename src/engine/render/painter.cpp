#include "engine/render/painter.h"

#include <algorithm>

namespace plumtail {
namespace {

// Where two corners' arcs meet, their ends differ only by rounding. An edge between them could
// point any way, and would then cut everything off.
Polygon WithoutRepeats(Polygon outline) {
  constexpr float kShortestEdge = 0.01f;
  const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kShortestEdge; };
  outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
  if (coincide(outline.front(), outline.back())) outline.pop_back();
  return outline;
}

}  // namespace

bool Painter::ClipTo(const Rect& rect, float radius) {
  const Clip& outer = clips_[state.clip];
  Clip clip{state.transform.Bounds(rect).Intersection(outer.bounds)};
  if (clip.bounds.IsEmpty()) return false;

  if (radius > 0 || !state.transform.IsUpright()) {
    clip.shape = WithoutRepeats(RoundedOutline(rect, radius));
    for (Vec2& point : clip.shape) point = state.transform.Apply(point);
    // Mirroring reverses the outline's direction.
    if (Cross(state.transform.x_axis, state.transform.y_axis) < 0) std::ranges::reverse(clip.shape);
  } else {
    clip.shape = outer.shape;
  }
  state.clip = clips_.size();
  clips_.push_back(std::move(clip));
  return true;
}

void Painter::Clear() {
  items_.clear();
  clips_.resize(1);
  state = {};
}

}  // namespace plumtail
