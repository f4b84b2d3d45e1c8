/*
 * Turns text into numbers or truth values, and rounds numbers. The numeric parsers share one
 * template, and the throwing forms run the optional ones and turn an empty answer into a
 * FormatError that quotes the untrimmed text.
 */
#include "base/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/format.h"
#include "base/text.h"

namespace plumtail {
namespace {

template <typename T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so the plus is dropped here. "+-5" keeps its plus and so
  // fails, where dropping it would let it pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Requiring the parse to stop at the end refuses "12x". from_chars also reads "inf" and "nan",
  // which the last test refuses.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, expected));
  return *value;
}

}  // namespace

std::optional<int32_t> TryParseInt(std::string_view text) { return TryParse<int32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

int32_t ParseInt(std::string_view text) {
  return Require(TryParseInt(text), text, "a whole number");
}
int64_t ParseInt64(std::string_view text) {
  return Require(TryParseInt64(text), text, "a whole number");
}
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) {
  return Require(TryParseDouble(text), text, "a number");
}
bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

// With one decimal, 0.25 is scaled to 2.5, goes to the even 2 and comes back as 0.2. nearbyint
// follows the current rounding mode, which is half to even by default.
double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

int32_t RoundToInt(double value) {
  // clamp would let a NaN through, and casting one to an integer is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp<double>(RoundHalfEven(value), INT32_MIN, INT32_MAX));
}

}  // namespace plumtail
