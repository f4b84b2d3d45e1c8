#include "social/story/pointer_place.h"

#include <algorithm>
#include <array>

#include "engine/scene/node.h"
#include "engine/widgets/label.h"

namespace plumtail {
namespace {

// From the control's edge to the pointer's middle, and how far it bobs away from there, at full
// size.
constexpr float kReach = 56;
constexpr float kBob = 16;
// The sizes tried in turn while every side of the control is crowded.
constexpr float kScales[] = {1, 0.8f, 0.65f, 0.5f};

struct Side {
  Vec2 away;  // From the control towards the pointer.
  float rotation;
};

constexpr Side kBelow{{0, -1}, 0};
constexpr Side kAbove{{0, 1}, 180};
constexpr Side kRight{{1, 0}, 90};
constexpr Side kLeft{{-1, 0}, -90};

float Area(const Rect& rect) {
  const Vec2 size = rect.Size();
  return rect.IsEmpty() ? 0 : size.x * size.y;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

PointerPlace PlaceOn(const Side& side, const Rect& target, Vec2 pointer_size, float scale = 1) {
  const Vec2 half_target = target.Size() / 2.f;
  const bool is_upright = side.away.x == 0;
  // Across the direction in which it points, and along it.
  const Vec2 size = (is_upright ? pointer_size : Vec2(pointer_size.y, pointer_size.x)) * scale;
  const float reach = (is_upright ? half_target.y : half_target.x) + kReach * scale;
  const Vec2 offset = side.away * reach;
  const Vec2 middle = target.Center() + offset;
  Rect footprint{middle - size / 2.f, middle + size / 2.f};
  // It bobs away from the control.
  footprint.min += glm::min(side.away * kBob * scale, Vec2(0));
  footprint.max += glm::max(side.away * kBob * scale, Vec2(0));
  return {offset, side.rotation, footprint, scale};
}

float Cover(const PointerPlace& place, std::span<const Rect> covered) {
  float cover = 0;
  for (const Rect& rect : covered) cover += Area(place.footprint.Intersection(rect));
  return cover;
}

// Moves the pointer onto the canvas along the control's edge, for a control so large or so near
// the edge that no side holds it.
PointerPlace Clamped(PointerPlace place) {
  Vec2 shift{};
  for (int axis = 0; axis < 2; ++axis) {
    if (place.footprint.min[axis] < kCanvas.min[axis]) {
      shift[axis] = kCanvas.min[axis] - place.footprint.min[axis];
    } else if (place.footprint.max[axis] > kCanvas.max[axis]) {
      shift[axis] = kCanvas.max[axis] - place.footprint.max[axis];
    }
  }
  place.offset += shift;
  place.footprint.min += shift;
  place.footprint.max += shift;
  return place;
}

}  // namespace

PointerPlace PlacePointer(const Rect& target, Vec2 pointer_size, std::span<const Rect> covered) {
  const Vec2 centre = target.Center();
  const bool is_high = centre.y > 0;
  const bool is_right = centre.x > 0;
  const std::array<Side, 4> order{is_high ? kBelow : kAbove, is_right ? kLeft : kRight,
                                  is_right ? kRight : kLeft, is_high ? kAbove : kBelow};

  for (const float scale : kScales) {
    for (const Side& side : order) {
      const PointerPlace place = PlaceOn(side, target, pointer_size, scale);
      if (Holds(kCanvas, place.footprint) && Cover(place, covered) == 0) return place;
    }
  }

  const PointerPlace* best = nullptr;
  float best_cover = 0;
  std::array<PointerPlace, 4> places;
  for (size_t i = 0; i < order.size(); ++i) {
    places[i] = PlaceOn(order[i], target, pointer_size);
    if (!Holds(kCanvas, places[i].footprint)) continue;
    const float cover = Cover(places[i], covered);
    if (!best || cover < best_cover) {
      best = &places[i];
      best_cover = cover;
    }
  }
  return best ? *best : Clamped(places[0]);
}

Rect WordsBounds(const Label& label) {
  const Node& node = label.Owner();
  const Rect box = node.WorldBounds();
  const Vec2 words = glm::min(label.PreferredSize(), box.Size());
  const Vec2 start = box.min + (box.Size() - words) * label.Style().align;
  Rect bounds{start, start + words};
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (above->opacity <= 0) return {};
    if (above->clips) bounds = bounds.Intersection(above->WorldBounds());
  }
  return bounds;
}

}  // namespace plumtail
