/*
 * Splits a text into timed keys and finds the pair around a moment. Numeric values must go through
 * ReadNumbers before NumberAt can blend them.
 */
#include "engine/motion/keyframes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail {

Keyframes::Keyframes(std::string_view keys, Ease ease) : ease_(ease) {
  for (const std::string& key : SplitWords(keys)) {
    const size_t colon = key.find(':');
    times_.push_back(ParseFloat(key.substr(0, colon)));
    // A key without a colon is a time with an empty value.
    values_.push_back(colon == std::string::npos ? "" : key.substr(colon + 1));
  }
  if (times_.empty() || !std::ranges::is_sorted(times_)) {
    throw FormatError(fmt::format("\"{}\" is not a list of keys in order of time", keys));
  }
}

void Keyframes::ReadNumbers() {
  for (const std::string& value : values_) numbers_.push_back(ParseFloat(value));
}

Keyframes::Span Keyframes::SpanAt(float seconds) const {
  const size_t to = std::ranges::upper_bound(times_, seconds) - times_.begin();
  if (to == 0) return {0, 0, 0};
  if (to == times_.size()) return {to - 1, to - 1, 0};
  // upper_bound steps past keys at exactly this moment, so the divisor is above 0 even when two
  // keys share a time. With linear keys 0:1 and 0.5:1.2, the moment 0.25 gives the share 0.5 and
  // the number 1.1.
  return {to - 1, to, Eased(ease_, (seconds - times_[to - 1]) / (times_[to] - times_[to - 1]))};
}

float Keyframes::NumberAt(float seconds) const {
  const Span span = SpanAt(seconds);
  return std::lerp(numbers_[span.from], numbers_[span.to], span.share);
}

}  // namespace plumtail
