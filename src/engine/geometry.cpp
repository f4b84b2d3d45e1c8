#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

namespace plumtail {
namespace {

constexpr float kTouching = 0.01f;

// Whether one of a's edges is a line with a on one side and b on the other.
bool HasSeparatingEdge(std::span<const Vec2> a, std::span<const Vec2> b) {
  for (size_t i = 0; i < a.size(); ++i) {
    const Vec2 edge = a[(i + 1) % a.size()] - a[i];
    if (edge == Vec2(0)) continue;
    const auto across = [along = glm::normalize(edge)](Vec2 p) { return Cross(along, p); };
    const auto [a_low, a_high] = std::ranges::minmax(a, {}, across);
    const auto [b_low, b_high] = std::ranges::minmax(b, {}, across);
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
  return Vec2(Cross(p - origin, y_axis), Cross(x_axis, p - origin)) / Cross(x_axis, y_axis);
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

bool PolygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
  return a.size() > 2 && b.size() > 2 && !HasSeparatingEdge(a, b) && !HasSeparatingEdge(b, a);
}

Polygon RoundedOutline(const Rect& rect, float radius) {
  constexpr int kStepsPerCorner = 10;
  radius = std::max(0.f, std::min({radius, rect.Size().x / 2, rect.Size().y / 2}));
  const Rect centers = rect.Grown(-radius);
  const Vec2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  Polygon outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const float angle = glm::radians(90.f * corner + 90.f * step / kStepsPerCorner);
      outline.push_back(centers.At(corners[corner]) +
                        radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

}  // namespace plumtail
