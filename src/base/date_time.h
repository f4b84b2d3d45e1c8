#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plumtail {

// A signed length of time in ticks of 100 ns. Results that do not fit throw std::out_of_range.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }

  // The places of "d.hh:mm:ss.fff". Each carries the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
  }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan Of(double count, int64_t unit);
  constexpr double In(int64_t unit) const {
    return static_cast<double>(ticks_) / static_cast<double>(unit);
  }

  int64_t ticks_ = 0;
};

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time in ticks since 0001-01-01 00:00:00, up to the end of the year 9999. The kind is
// only a label: it takes no part in comparisons or sums. Leaving the range throws
// std::out_of_range.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0);

  static DateTime Max() { return DateTime(kMaxTicks); }
  static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks); }

  // Patterns are made of yyyy, MM, dd, HH, mm, ss and fff; other characters stand for themselves.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
  // Throws FormatError.
  static DateTime ParseExact(std::string_view text, std::string_view pattern);
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The machine's own clock. Game code asks the engine instead, so that tests can drive time.
DateTime SystemUtcNow();

// How far the machine's time zone is ahead of UTC at that moment.
TimeSpan SystemZoneOffset(DateTime utc);

}  // namespace plumtail
