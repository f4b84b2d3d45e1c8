#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "base/date_time.h"
#include "codec/wire_reader.h"
#include "codec/wire_writer.h"

// A time travels as a sub-message: a count and its unit, the largest that leaves no remainder. A
// date counts from 1970; its kind is read if a peer sends it, but never written.
namespace plumtail {

namespace wire {

// On this scale 1 is the greatest time and -1 the least.
constexpr uint64_t kExtremeScale = 15;
constexpr int64_t kGreatest = std::numeric_limits<int64_t>::max();
constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();

}  // namespace wire

// Inline, as every time of a message is written this way: the divisions are by constants, which
// the compiler turns into multiplications.
inline WireTime ToWireTime(TimeSpan span) {
  const int64_t ticks = span.Ticks();
  if (ticks == wire::kGreatest) return {1, wire::kExtremeScale};
  if (ticks == wire::kLeast) return {-1, wire::kExtremeScale};
  if (ticks % TimeSpan::kTicksPerMillisecond != 0) return {ticks, 5};
  const int64_t milliseconds = ticks / TimeSpan::kTicksPerMillisecond;
  if (milliseconds % 1000 != 0) return {milliseconds, 4};
  const int64_t seconds = milliseconds / 1000;
  if (seconds % 60 != 0) return {seconds, 3};
  const int64_t minutes = seconds / 60;
  if (minutes % 60 != 0) return {minutes, 2};
  const int64_t hours = minutes / 60;
  if (hours % 24 != 0) return {hours, 1};
  return {hours / 24, 0};
}

// On the date's ticks, which need no check of their range.
inline WireTime ToWireTime(DateTime date) {
  const int64_t ticks = date.Ticks();
  if (ticks == DateTime::kMaxTicks) return ToWireTime(TimeSpan(wire::kGreatest));
  if (ticks == 0) return ToWireTime(TimeSpan(wire::kLeast));
  return ToWireTime(TimeSpan(ticks - DateTime::kUnixEpochTicks));
}

namespace wire {

constexpr uint32_t kTimeKindField = 3;

// By scale.
constexpr std::array<int64_t, 6> kUnits = {
    TimeSpan::kTicksPerDay,    TimeSpan::kTicksPerHour,        TimeSpan::kTicksPerMinute,
    TimeSpan::kTicksPerSecond, TimeSpan::kTicksPerMillisecond, 1};

[[noreturn, gnu::cold]] void BadTime(const char* problem);

inline int64_t ToTicks(WireTime time) {
  if (time.scale == kExtremeScale && time.value == 1) return kGreatest;
  if (time.scale == kExtremeScale && time.value == -1) return kLeast;
  if (time.scale >= kUnits.size()) BadTime("a time has no such scale");
  int64_t ticks = 0;
  if (__builtin_mul_overflow(time.value, kUnits[time.scale], &ticks)) {
    BadTime("a time is out of range");
  }
  return ticks;
}

struct ReceivedTime {
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

// Inline too, as a login's answer holds four times and a feed two a post.
inline ReceivedTime ReadTime(WireReader& reader) {
  if (reader.Type() == WireType::Fixed64) return {reader.Fixed64()};

  WireReader fields = reader.Type() == WireType::GroupStart ? reader.Group() : reader.Message();
  WireTime time;
  DateTimeKind kind = DateTimeKind::Unspecified;
  while (fields.NextField()) {
    switch (fields.Number()) {
      case kTimeValueField:
        time.value = fields.Zigzag();
        break;
      case kTimeScaleField:
        time.scale = fields.UInt64();
        break;
      case kTimeKindField: {
        const uint64_t read = fields.UInt64();
        if (read > static_cast<uint64_t>(DateTimeKind::Local)) BadTime("a time has no such kind");
        kind = static_cast<DateTimeKind>(read);
        break;
      }
      default:
        fields.Skip();
    }
  }
  return {ToTicks(time), kind};
}

}  // namespace wire

inline TimeSpan ReadTimeSpan(WireReader& reader) { return TimeSpan(wire::ReadTime(reader).ticks); }

inline DateTime ReadDateTime(WireReader& reader) {
  const auto [ticks, kind] = wire::ReadTime(reader);
  if (ticks == wire::kGreatest) return DateTime::Max();
  if (ticks == wire::kLeast) return DateTime();
  constexpr int64_t kEpoch = DateTime::kUnixEpochTicks;
  if (ticks < -kEpoch || ticks > DateTime::kMaxTicks - kEpoch) {
    wire::BadTime("a date is outside the years 1 to 9999");
  }
  return DateTime(kEpoch + ticks, kind);
}

}  // namespace plumtail
