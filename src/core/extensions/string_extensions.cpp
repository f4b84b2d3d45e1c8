/*
 * Turns the texts of the game data into numbers, lists, colours, vectors and times, and formats
 * such values back into text. Each scalar converter hands its text to a parser of the base
 * library, the floating-point ones after Ungrouped has removed grouping commas. The list
 * converters split with ToStrings and run every piece through the matching scalar converter, while
 * ToColor and ToVector2 build on ToSingle. Nothing here keeps state between calls.
 */
#include "core/extensions/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail {
namespace {

constexpr char sep = '|';
constexpr std::string_view kPostIdPattern = "yyyyMMddHHmmssfff";
constexpr float kFullChannel = 255;

// Empty pieces are gone before conversion, so "3||5|" gives the two values 3 and 5, and a value's
// index need not match its place in the text. One piece that fails to convert throws out of the
// loop, and the whole list is lost.
template <typename T>
std::vector<T> ConvertEach(std::string_view text, T (*convert)(std::string_view)) {
  std::vector<T> values;
  for (const std::string& piece : ToStrings(text)) values.push_back(convert(piece));
  return values;
}

// Commas count as grouping only before the decimal point.
std::string Ungrouped(std::string_view text) {
  // The min turns "not found" into the full length, so "1,234" is wholly ungrouped and the
  // appended rest is empty. "1,234.5" is cut at 5 and becomes "1234" plus ".5"; a comma after the
  // point stays in for the parser to judge.
  const size_t whole = std::min(text.find_first_of(".eE"), text.size());
  return Replace(text.substr(0, whole), ",", "").append(text.substr(whole));
}

// Cuts the text up to the end of its next decimal, [+-]?\d*\.\d+ with no digit, sign or point
// after it, and answers that decimal.
std::optional<std::string> TakeDecimal(std::string_view& text) {
  constexpr std::string_view kDigits = "0123456789";
  // In "(1.50, -2.25)" the first call answers "1.50" and leaves ", -2.25)", from which the next
  // call takes "-2.25". When no point qualifies, the text stays uncut.
  for (size_t point = text.find('.'); point != text.npos; point = text.find('.', point + 1)) {
    const size_t end = std::min(text.find_first_not_of(kDigits, point + 1), text.size());
    // A rejected point only moves the search on: in "1.2.3" the first point fails because another
    // follows its digits, and the second one yields "2.3".
    if (end == point + 1 || (end < text.size() && Contains("+-.", text.substr(end, 1)))) continue;
    // If only digits precede the point, the search answers npos, and adding 1 wraps it to 0, the
    // start of the text.
    size_t start = text.substr(0, point).find_last_not_of(kDigits) + 1;
    if (start > 0 && Contains("+-", text.substr(start - 1, 1))) --start;
    const std::string decimal(text.substr(start, end - start));
    text.remove_prefix(end);
    return decimal;
  }
  return std::nullopt;
}

}  // namespace

inline namespace BrimStringExtensions {

int32_t ToInt(std::string_view text) { return ParseInt(text); }

int16_t ToShort(std::string_view text) {
  // Parsed at 32 bits first, so that 40000 is seen whole and refused; a bare cast would wrap it to
  // -25536.
  const int32_t number = ParseInt(text);
  if (!std::in_range<int16_t>(number)) throw FormatError(fmt::format("{} is too large", number));
  return static_cast<int16_t>(number);
}

int64_t ToInt64(std::string_view text) { return ParseInt64(text); }
float ToSingle(std::string_view text) { return ParseFloat(Ungrouped(text)); }
std::optional<float> TryToSingle(std::string_view text) { return TryParseFloat(Ungrouped(text)); }
double ToDouble(std::string_view text) { return ParseDouble(Ungrouped(text)); }
bool ToBoolean(std::string_view text) { return ParseBool(text); }

std::vector<std::string> ToStrings(std::string_view text) {
  std::vector<std::string> pieces = Split(text, sep);
  std::erase(pieces, "");
  return pieces;
}

std::vector<int32_t> ToInts(std::string_view text) { return ConvertEach(text, ToInt); }
std::vector<int64_t> ToInt64s(std::string_view text) { return ConvertEach(text, ToInt64); }
std::vector<float> ToSingles(std::string_view text) { return ConvertEach(text, ToSingle); }
std::vector<double> ToDoubles(std::string_view text) { return ConvertEach(text, ToDouble); }
std::vector<bool> ToBooleans(std::string_view text) { return ConvertEach(text, ToBoolean); }

// The match is exact, letter case included. The words and the enum names differ: "cash" gives STAR
// and "floor" gives AREA.
RewardTypes ToRewardType(std::string_view word) {
  if (word == "heart") return RewardTypes::HEART;
  if (word == "cash") return RewardTypes::STAR;
  if (word == "item") return RewardTypes::CONSUMABLE_ITEM;
  if (word == "room") return RewardTypes::FURNITURE;
  if (word == "wall") return RewardTypes::WALLPAPER;
  if (word == "floor") return RewardTypes::AREA;
  return RewardTypes::NONE;
}

Color ToColor(std::string_view text) {
  // Spaces go first, so "255, 128, 0" splits into clean numbers and gives about (1, 0.5, 0).
  // Pieces after the third are ignored, and channels are not clamped.
  const std::vector<std::string> pieces = Split(ToReplaceNoneSpace(text), ',');
  if (pieces.size() < 3) throw FormatError(fmt::format("\"{}\" is not a colour", text));
  const auto channel = [&](size_t i) { return ToSingle(pieces[i]) / kFullChannel; };
  return {channel(0), channel(1), channel(2)};
}

std::optional<std::pair<std::string, std::string>> ToPair(std::string_view text) {
  // Both calls advance the same view, so they must stay separate statements in this order. Whole
  // numbers do not count: "1.5, 2" has one decimal and gives none.
  const auto first = TakeDecimal(text);
  const auto second = TakeDecimal(text);
  if (!first || !second) return std::nullopt;
  return std::pair(*first, *second);
}

Vec2 ToVector2(std::string_view text) {
  const auto pair = ToPair(text);
  // A text without two decimals gives the same result as a real (0.0, 0.0); a caller that must
  // tell them apart needs ToPair.
  return pair ? Vec2(ToSingle(pair->first), ToSingle(pair->second)) : Vec2(0);
}

DateTime ToString2DateTime(std::string_view text) {
  return DateTime::ParseExact(text, kPostIdPattern);
}

// Shares its pattern with ToString2DateTime, so an id read and written again stays the same.
std::string ToDateTime2String(DateTime time) { return time.ToString(kPostIdPattern); }

std::string ToReplaceNewline(std::string_view text) { return Replace(text, "[/]", "\n"); }

std::string FromTaggedString(std::string_view text) {
  std::string lines(text);
  // Two letters in either case make four spellings, with one pass for each.
  for (const char* tag : {"[br]", "[BR]", "[Br]", "[bR]"}) lines = Replace(lines, tag, "\n");
  return lines;
}

std::string ToReplaceNoneSpace(std::string_view text) { return Replace(text, " ", ""); }

std::string FromNumber(int32_t number) { return FormatNumber(int64_t{number}, "#,##0"); }
std::string FromNumber(float number) { return Format("{0:#,##0}", number); }
std::string FromNumberWithPoint(float number) { return Format("{0:#,##0.0}", number); }

std::string FromTimeSeconds(int32_t seconds) {
  // Widened before abs, because the lowest 32-bit value has no positive counterpart. The sign is
  // written apart since -5 / 60 is 0 and would lose it: -5 gives "-0:05", and 3725 gives "62:05".
  const int64_t length = std::abs(int64_t{seconds});
  return fmt::format("{}{}:{:02}", seconds < 0 ? "-" : "", length / 60, length % 60);
}

}  // namespace BrimStringExtensions

inline namespace BrimColorExtensions {

Color FromString(Color color, std::string_view text) {
  const bool has_alpha = text.size() == 8;
  const auto parsed = Color::Parse(fmt::format("#{}", text));
  // The length is tested as well as the parse, so a form that Parse might accept at another length
  // is still refused.
  if (!parsed || (!has_alpha && text.size() != 6)) {
    throw FormatError(fmt::format("invalid_colour string:{}", text));
  }
  return has_alpha ? *parsed : parsed->WithAlpha(color.a);
}

// The opaque black passed in only supplies the alpha, so six digits give an opaque colour.
Color StringColor(std::string_view text) { return FromString({0, 0, 0, 1}, text); }

}  // namespace BrimColorExtensions

inline namespace BrimExceptionExtensions {

// Only builds the text; throwing or logging it is left to the caller.
std::string ExceptionMessage(std::string_view type_name, std::string_view message) {
  return fmt::format("#BrimException# {}.{}", type_name, message);
}

}  // namespace BrimExceptionExtensions

}  // namespace plumtail
