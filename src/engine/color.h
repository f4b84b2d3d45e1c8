/*
 * A colour of four floats, opaque white unless set, whose arithmetic works channel by channel and
 * clamps nothing.
 */
#pragma once

#include <optional>
#include <string_view>

namespace plumtail {

// Each channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // At 0 this colour, at 1 the other. Beyond that it overshoots: from 0.2 towards 0.6, 1.5 gives
  // 0.8.
  Color Toward(const Color& to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace plumtail
