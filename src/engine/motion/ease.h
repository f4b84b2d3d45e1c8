#pragma once

#include <string_view>

namespace plumtail {

enum class Ease { Linear, Smooth, Step, OutExpo, OutBack, InOutQuart };

// The share of the way covered after the share `t` of the time.
float Eased(Ease ease, float t);

// "linear", "smooth", "step", "out-expo", "out-back" or "in-out-quart". Throws FormatError.
Ease ParseEase(std::string_view name);

}  // namespace plumtail
