/*
 * Builds transforms and polygon outlines, and tells whether points and polygons meet. Polygons are
 * rings of points whose last point joins back to the first, so the start is not repeated at the
 * end. The table of directions that RoundedOutline fills on its first call is the one state kept
 * between calls.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>
#include <numbers>

namespace plumtail {
namespace {

constexpr float kTouching = 0.01f;

// Whether one of a's edges is a line with a on one side and b on the other.
bool HasSeparatingEdge(std::span<const Vec2> a, std::span<const Vec2> b) {
  for (size_t i = 0; i < a.size(); ++i) {
    const Vec2 edge = a[(i + 1) % a.size()] - a[i];
    // Coincident points, such as RoundedOutline gives for radius 0 with steps above 0, have no
    // direction, and normalizing their difference would give NaN.
    if (edge == Vec2(0)) continue;
    const auto across = [along = glm::normalize(edge)](Vec2 p) { return Cross(along, p); };
    const auto [a_low, a_high] = std::ranges::minmax(a, {}, across);
    const auto [b_low, b_high] = std::ranges::minmax(b, {}, across);
    // Shapes that sink into each other by up to 0.01 still count as touching.
    if (across(a_high) <= across(b_low) + kTouching) return true;
    if (across(b_high) <= across(a_low) + kTouching) return true;
  }
  return false;
}

}  // namespace

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

std::optional<Vec2> Transform::Unapply(Vec2 p) const {
  if (IsFlat()) return std::nullopt;
  // Solves p - origin = u * x_axis + v * y_axis: crossing with one axis cancels its part and
  // leaves the other.
  return Vec2(Cross(p - origin, y_axis), Cross(x_axis, p - origin)) / Cross(x_axis, y_axis);
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // Level edges are skipped here, as they would divide by zero below. Where the outline passes
    // through the point's height at a corner, just one of the two edges counts.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
  return a.size() > 2 && b.size() > 2 && !HasSeparatingEdge(a, b) && !HasSeparatingEdge(b, a);
}

Polygon RoundedOutline(const Rect& rect, float radius, int steps) {
  // The directions from a corner's centre, worked out once for each number of steps.
  static const auto directions = [] {
    std::array<std::vector<Vec2>, kMostArcSteps + 1> tables;
    for (int n = 0; n <= kMostArcSteps; ++n) {
      for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= n; ++step) {
          const float angle = glm::radians(90.f * corner + (n ? 90.f * step / n : 45.f));
          tables[n].emplace_back(std::cos(angle), std::sin(angle));
        }
      }
    }
    return tables;
  }();
  steps = std::clamp(steps, 0, kMostArcSteps);
  radius = std::max(0.f, std::min({radius, rect.Size().x / 2, rect.Size().y / 2}));
  if (steps == 0) radius = 0;
  const Rect centers = rect.Grown(-radius);
  const Vec2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  Polygon outline;
  outline.reserve(directions[steps].size());
  for (size_t i = 0; i < directions[steps].size(); ++i) {
    // The first steps + 1 points belong to the upper right corner, the next to the upper left, in
    // step with the quadrants of the directions.
    outline.push_back(centers.At(corners[i / (steps + 1)]) + radius * directions[steps][i]);
  }
  return outline;
}

int ArcStepsFor(float radius_in_pixels) {
  // How far, in pixels, the segments may stray from the arc.
  constexpr float kStray = 0.1f;
  if (radius_in_pixels <= kStray) return 0;
  // A segment over angle s strays by radius * (1 - cos(s / 2)). For radius 10 that allows s =
  // 0.283, and a quarter turn of 1.571 takes 5.55 of those, so 6.
  const float step = 2 * std::acos(1 - kStray / radius_in_pixels);
  return std::min(kMostArcSteps, static_cast<int>(std::ceil(std::numbers::pi_v<float> / 2 / step)));
}

}  // namespace plumtail
