#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "schema/enums.h"

// Between the texts of the game data and the values that they stand for. A text of the wrong form
// is a FormatError.
namespace plumtail {

inline namespace BrimStringExtensions {

int32_t ToInt(std::string_view text);
int16_t ToShort(std::string_view text);
int64_t ToInt64(std::string_view text);
// Digits may be grouped by commas, before the decimal point only.
float ToSingle(std::string_view text);
// The same, or none where ToSingle throws. Table cells read their numbers through it too.
std::optional<float> TryToSingle(std::string_view text);
double ToDouble(std::string_view text);
bool ToBoolean(std::string_view text);

// Lists joined by "|". Empty pieces are dropped.
std::vector<std::string> ToStrings(std::string_view text);
std::vector<int32_t> ToInts(std::string_view text);
std::vector<int64_t> ToInt64s(std::string_view text);
std::vector<float> ToSingles(std::string_view text);
std::vector<double> ToDoubles(std::string_view text);
std::vector<bool> ToBooleans(std::string_view text);

// "heart", "cash", "item", "room", "wall" or "floor"; NONE for any other word.
RewardTypes ToRewardType(std::string_view word);
// "255, 128, 0".
Color ToColor(std::string_view text);
// The first two numbers that have a decimal point. Without two: none, and (0, 0).
std::optional<std::pair<std::string, std::string>> ToPair(std::string_view text);
Vec2 ToVector2(std::string_view text);

// The seventeen digits that name a post: year to millisecond.
DateTime ToString2DateTime(std::string_view text);
std::string ToDateTime2String(DateTime time);

// "[/]" becomes a line break.
std::string ToReplaceNewline(std::string_view text);
// "[br]", in any letter case, becomes a line break.
std::string FromTaggedString(std::string_view text);
std::string ToReplaceNoneSpace(std::string_view text);

// "1,234,567".
std::string FromNumber(int32_t number);
std::string FromNumber(float number);
// "1,234.6".
std::string FromNumberWithPoint(float number);
// "2:05". Minutes never become hours.
std::string FromTimeSeconds(int32_t seconds);

}  // namespace BrimStringExtensions

inline namespace BrimColorExtensions {

// RRGGBB or RRGGBBAA. With six digits the alpha is that of `color`.
Color FromString(Color color, std::string_view text);
Color StringColor(std::string_view text);

}  // namespace BrimColorExtensions

inline namespace BrimExceptionExtensions {

std::string ExceptionMessage(std::string_view type_name, std::string_view message);

}  // namespace BrimExceptionExtensions

}  // namespace plumtail
