#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

namespace plumtail {

using Vec2 = glm::vec2;

// The world is measured in canvas units, from the canvas's centre, with y up.
inline constexpr Vec2 kCanvasSize{640, 1136};

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // (0, 0) is the lower left corner and (1, 1) the upper right.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Grown(float by) const { return {min - by, max + by}; }
};

inline const Rect kCanvas{-kCanvasSize / 2.f, kCanvasSize / 2.f};

// Scales, then turns, then moves.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{};

  static Transform Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

  Vec2 Apply(Vec2 p) const { return x_axis * p.x + y_axis * p.y + origin; }
  // The upright box around the moved rectangle.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.f;
    const Vec2 reach = glm::abs(x_axis * half.x) + glm::abs(y_axis * half.y);
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
  }
  // None when a zero scale has flattened the plane.
  std::optional<Vec2> Unapply(Vec2 p) const;
  bool IsFlat() const { return x_axis.x * y_axis.y == x_axis.y * y_axis.x; }
  bool IsUpright() const { return x_axis.y == 0 && y_axis.x == 0; }
  float LargestScale() const { return glm::max(glm::length(x_axis), glm::length(y_axis)); }

  // `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y,
            x_axis * inner.y_axis.x + y_axis * inner.y_axis.y, Apply(inner.origin)};
  }
};

using Polygon = std::vector<Vec2>;

// Positive when b lies anticlockwise of a.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);

// For convex polygons. Those that only touch do not overlap.
bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b);

// As many segments a corner as a corner that is large on screen needs.
constexpr int kMostArcSteps = 10;
// Anticlockwise, with `steps + 1` points a corner whatever the radius: one at the corner for 0.
Polygon RoundedOutline(const Rect& rect, float radius, int steps = kMostArcSteps);
// The fewest steps a corner of that radius in pixels needs to look round, at most kMostArcSteps.
int ArcStepsFor(float radius_in_pixels);

}  // namespace plumtail
