/*
 * Turns numbers into text by pictures such as "#,##0.00", and fills the numbered places of a
 * message. Both FormatNumber functions split the value into bare digits before and after the
 * point, and FillPicture then adds padding, commas and the sign. FormatList finds the arguments in
 * braces and lets FormatArgument choose the number format by the type it holds. A place that
 * cannot be filled throws FormatError.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace plumtail {
namespace {

size_t CountDigitPlaces(std::string_view picture) {
  return std::ranges::count(picture, '#') + std::ranges::count(picture, '0');
}

std::string_view FractionPicture(std::string_view picture) {
  const size_t point = picture.find('.');
  return point == std::string_view::npos ? "" : picture.substr(point + 1);
}

// `whole` and `fraction` are bare digits, the fraction already rounded to the picture's length.
std::string FillPicture(bool negative, std::string whole, std::string fraction,
                        std::string_view picture) {
  const std::string_view left = picture.substr(0, picture.find('.'));
  const size_t first_zero = left.find('0');
  // Counts the places from the first '0' to the point: 1 for "#,##0.00" and 4 for "0,000".
  const size_t least_whole =
      first_zero == std::string_view::npos ? 0 : CountDigitPlaces(left.substr(first_zero));
  // Fraction digits up to the last '0' are kept and later ones go when they are zeros: with
  // "0.0#", 2.50 shows as "2.5". With no '0', the failed search plus one wraps to 0.
  const size_t least_fraction = FractionPicture(picture).rfind('0') + 1;
  // Judged on the rounded digits, so that -0.001 in "0.00" shows as "0.00" and not "-0.00".
  const bool is_zero = (whole + fraction).find_first_not_of('0') == std::string::npos;

  // Lets the picture decide whether a lone zero shows: '0' pads it back, while '#' leaves nothing
  // before the point.
  if (whole == "0") whole.clear();
  if (whole.size() < least_whole) whole.insert(0, least_whole - whole.size(), '0');
  if (left.find(',') != std::string_view::npos) {
    // Goes from the right so that the positions still to come stay true: 1234567 becomes 1234,567
    // and then 1,234,567.
    for (size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ",");
  }
  while (fraction.size() > least_fraction && fraction.back() == '0') fraction.pop_back();
  return (negative && !is_zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(value);
  // The sign is cut from the text rather than the value negated, as the lowest int64_t has no
  // positive counterpart.
  const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  if (pattern[0] == 'D' || pattern[0] == 'd') {
    // "D4" shows 42 as "0042". A missing or unreadable width counts as 1.
    const int width = std::clamp(TryParseInt(pattern.substr(1)).value_or(1), 1, 99);
    return FillPicture(value < 0, digits, "", std::string(width, '0'));
  }
  const std::string fraction(CountDigitPlaces(FractionPicture(pattern)), '0');
  return FillPicture(value < 0, digits, fraction, pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
  if (pattern.empty() || !std::isfinite(value)) return fmt::format("{}", value);
  const size_t places = CountDigitPlaces(FractionPicture(pattern));
  // Rounds to the picture's places as one whole number, halves away from zero. 0.05 in "0.00"
  // scales to 5, is padded to "005" and splits into "0" and "05"; the padding ensures a digit
  // before the point.
  const double scaled = std::round(std::abs(value) * std::pow(10.0, places));
  const std::string digits = fmt::format("{:0{}.0f}", scaled, places + 1);
  const size_t point = digits.size() - places;
  return FillPicture(value < 0, digits.substr(0, point), digits.substr(point), pattern);
}

// Widened through its shortest text, so that 0.1f shows as "0.1".
FormatArgument::FormatArgument(float value)
    : value_(TryParseDouble(fmt::format("{}", value)).value_or(value)) {}

std::string FormatArgument::ToString(std::string_view pattern) const {
  if (const auto* whole = std::get_if<int64_t>(&value_)) return FormatNumber(*whole, pattern);
  if (const auto* real = std::get_if<double>(&value_)) return FormatNumber(*real, pattern);
  // Text is returned as it is, whatever the pattern.
  return std::string(std::get<std::string_view>(value_));
}

// Chooses between singular and plural. -1 counts as one, and text does not.
bool FormatArgument::IsOne() const {
  if (const auto* whole = std::get_if<int64_t>(&value_)) return *whole == 1 || *whole == -1;
  if (const auto* real = std::get_if<double>(&value_)) return *real == 1 || *real == -1;
  return false;
}

namespace {

// The words of "{0|day|days}", after the index.
std::string_view ChooseWord(const FormatArgument& count, std::string_view words) {
  const size_t bar = words.find('|');
  if (bar == std::string_view::npos) throw FormatError(fmt::format("No plural in \"{}\"", words));
  return count.IsOne() ? words.substr(0, bar) : words.substr(bar + 1);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    // A doubled brace stands for one literal brace. A single '}' outside an argument is copied
    // too.
    const bool doubled = (c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c;
    if (c != '{' || doubled) {
      text += c;
      if (doubled) ++at;
      continue;
    }
    const size_t end = pattern.find('}', at);
    const std::string_view inside = pattern.substr(at + 1, end - at - 1);
    const size_t colon = inside.find_first_of(":|");
    const int index = TryParseInt(inside.substr(0, colon)).value_or(-1);
    // A missing '}' is caught here, before `inside` is used for output: substr merely cuts an
    // overlong count at the pattern's end.
    if (end == std::string_view::npos || index < 0 || index >= std::ssize(arguments)) {
      throw FormatError(fmt::format("No argument for {{{}}} in \"{}\"", inside, pattern));
    }
    const FormatArgument& argument = arguments.begin()[index];
    if (colon == std::string_view::npos) {
      text += argument.ToString("");
    } else if (inside[colon] == '|') {
      text += ChooseWord(argument, inside.substr(colon + 1));
    } else {
      text += argument.ToString(inside.substr(colon + 1));
    }
    // The loop's own step then moves past the closing brace.
    at = end;
  }
  return text;
}

}  // namespace plumtail
