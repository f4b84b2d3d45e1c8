/*
 * Turns a share of time into a share of the way along a chosen curve, and finds a curve by its
 * written name.
 */
#include "engine/motion/ease.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/format.h"

namespace plumtail {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  // Step relies on this for its jump to the end, and OutExpo for landing exactly, since its
  // formula gives about 0.999 at 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::Step:
      return 0;
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::OutBack:
      return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - 8 * std::pow(1 - t, 4.f);
  }
  return t;
}

Ease ParseEase(std::string_view name) {
  // In the order of Ease, because the index found is cast to it.
  constexpr std::string_view kNames[] = {"linear",   "smooth",   "step",
                                         "out-expo", "out-back", "in-out-quart"};
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) throw FormatError(fmt::format("\"{}\" is not an ease", name));
  return static_cast<Ease>(found - kNames);
}

}  // namespace plumtail
