#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/ease.h"

namespace plumtail {

// How one value changes over time, as skeletons and animators write it: "0:1 0.5:1.2 1:1".
class Keyframes {
 public:
  // The keys on either side of a moment, and the eased share of the way between them.
  struct Span {
    size_t from;
    size_t to;
    float share;
  };

  // Throws FormatError unless there is a key, and the times rise.
  Keyframes(std::string_view keys, Ease ease);

  const std::vector<std::string>& Values() const { return values_; }
  // Throws FormatError unless every value is a number.
  void ReadNumbers();

  Span SpanAt(float seconds) const;
  float NumberAt(float seconds) const;

 private:
  std::vector<float> times_;
  std::vector<std::string> values_;
  std::vector<float> numbers_;
  Ease ease_;
};

}  // namespace plumtail
