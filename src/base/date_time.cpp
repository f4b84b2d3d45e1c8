/*
 * Converts between tick counts, calendar dates and text, and guards the ranges of TimeSpan and
 * DateTime. Calendar work is left to std::chrono, whose days are counted from 1970 and are shifted
 * by kUnixEpochDays to count from year 1. Parsing and printing walk a pattern with the same
 * PlaceAtStart, and both rely on a place being as wide in the text as in the pattern. TicksOf
 * turns the seven places into ticks for the parser and for the constructor that takes a year,
 * month and day.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/format.h"

namespace plumtail {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

// In the order of DateTime's constructor.
constexpr std::array<std::string_view, 7> kPlaces = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};

// Answers an index into kPlaces, which is also the index of the value in the callers' arrays.
// Letter case matters: "MM" is the month and "mm" the minute.
std::optional<size_t> PlaceAtStart(std::string_view pattern) {
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    if (pattern.starts_with(kPlaces[i])) return i;
  }
  return std::nullopt;
}

std::optional<int64_t> TicksOf(const std::array<int, 7>& places) {
  const auto [year, month, day, hour, minute, second, millisecond] = places;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Checked before chrono sees the values, since its month and day types are too small to hold any
  // int faithfully.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59) ||
      !within(millisecond, 0, 999)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDays;
  return days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
         millisecond * TimeSpan::kTicksPerMillisecond;
}

// Tick 0 is day -719162 of the Unix count, which is 0001-01-01. DateTime's ticks are not negative,
// so the division drops the time of day.
chrono::year_month_day CalendarOf(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

[[noreturn]] void ThrowSpanTooLong() { throw std::out_of_range("The time span is too long"); }

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t unit) {
  const double scale = static_cast<double>(unit);
  // Written as a negated "less than" so that NaN throws too. The limit lies a little below the
  // largest int64_t, about 9.223e18, which leaves room for rounding.
  if (!(std::abs(count * scale) < 9.2e18)) ThrowSpanTooLong();
  // Whole units are multiplied as integers: a double cannot hold every tick count.
  const double whole = std::trunc(count);
  // 1.5 seconds gives 1 * 10,000,000 plus 5,000,000 ticks. For -1.5 both parts are negative, since
  // trunc rounds towards zero.
  return TimeSpan(static_cast<int64_t>(whole) * unit + std::llround((count - whole) * scale));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) ThrowSpanTooLong();
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) ThrowSpanTooLong();
  return TimeSpan(difference);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) {
    throw std::out_of_range("The date is outside the years 1 to 9999");
  }
}

// Places that form no date become -1, which the other constructor rejects with std::out_of_range.
// The kind is Unspecified.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : DateTime(TicksOf({year, month, day, hour, minute, second, millisecond}).value_or(-1)) {}

int DateTime::Year() const { return static_cast<int>(CalendarOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarOf(ticks_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarOf(ticks_).day()}); }

// Two checks apply: the sum must fit in 64 bits, and then the constructor requires it to lie
// within the years 1 to 9999. The kind is carried over.
DateTime DateTime::operator+(TimeSpan span) const {
  return DateTime((TimeSpan(ticks_) + span).Ticks(), kind_);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  // Places that the pattern lacks keep these values: "07:30" read by "HH:mm" is 07:30 on
  // 0001-01-01.
  std::array<int, 7> places = {1, 1, 1, 0, 0, 0, 0};
  for (size_t at = 0; at < pattern.size();) {
    const auto place = PlaceAtStart(pattern.substr(at));
    if (!place) {
      if (text[at] != pattern[at]) return std::nullopt;
      ++at;
      continue;
    }
    // Clears the default before the digits are added up, or a month "12" would start from 1 and
    // come out as 112.
    places[*place] = 0;
    for (const char digit : text.substr(at, kPlaces[*place].size())) {
      if (digit < '0' || digit > '9') return std::nullopt;
      places[*place] = places[*place] * 10 + (digit - '0');
      ++at;
    }
  }
  const auto ticks = TicksOf(places);
  return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  if (const auto date = TryParseExact(text, pattern)) return *date;
  throw FormatError(fmt::format("\"{}\" is not a date of the form {}", text, pattern));
}

std::string DateTime::ToString(std::string_view pattern) const {
  const std::array places = {Year(), Month(), Day(), Hour(), Minute(), Second(), Millisecond()};
  std::string text;
  // The text's length doubles as the position in the pattern. This holds because a value is padded
  // to its place's width and, within DateTime's range, is not wider: the year 33 prints as "0033".
  while (text.size() < pattern.size()) {
    if (const auto place = PlaceAtStart(pattern.substr(text.size()))) {
      text += fmt::format("{:0{}}", places[*place], kPlaces[*place].size());
    } else {
      text += pattern[text.size()];
    }
  }
  return text;
}

DateTime SystemUtcNow() {
  const chrono::nanoseconds since_epoch = chrono::system_clock::now().time_since_epoch();
  // The clock's nanoseconds are divided by 100 to make ticks.
  return DateTime(DateTime::kUnixEpochTicks + since_epoch.count() / 100, DateTimeKind::Utc);
}

TimeSpan SystemZoneOffset(DateTime utc) {
  // The subtraction ignores the kind, so `utc` is taken as UTC whatever its label says. The offset
  // found for that moment includes daylight saving time.
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace plumtail
