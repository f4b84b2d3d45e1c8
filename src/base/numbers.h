#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plumtail {

// Parsing ignores the locale. It allows white space around the value and a leading sign, and
// nothing else. The TryParse forms answer none where the Parse forms throw FormatError.
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false", in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

int32_t ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// To the nearest number with that many decimals; a half goes to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

// RoundHalfEven, held within 32 bits.
int32_t RoundToInt(double value);

}  // namespace plumtail
