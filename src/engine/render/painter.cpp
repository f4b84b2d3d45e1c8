#include "engine/render/painter.h"

#include <algorithm>

namespace plumtail {

bool Painter::ClipTo(const Rect& rect, float radius) {
  const Clip& outer = clips_[state.clip];
  Clip clip{state.transform.Bounds(rect).Intersection(outer.bounds)};
  if (clip.bounds.IsEmpty()) return false;

  if (radius > 0 || !state.transform.IsUpright()) {
    clip.shape = RoundedOutline(rect, radius);
    clip.shape.erase(std::unique(clip.shape.begin(), clip.shape.end()), clip.shape.end());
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
