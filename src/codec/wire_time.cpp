#include "codec/wire_time.h"

#include <array>

#include "codec/protocol_error.h"

namespace plumtail {
namespace {

constexpr uint32_t kValueField = 1;
constexpr uint32_t kScaleField = 2;
constexpr uint32_t kKindField = 3;

// By scale.
constexpr std::array<int64_t, 6> kUnits = {
    TimeSpan::kTicksPerDay,    TimeSpan::kTicksPerHour,        TimeSpan::kTicksPerMinute,
    TimeSpan::kTicksPerSecond, TimeSpan::kTicksPerMillisecond, 1};

using wire::kExtremeScale;
using wire::kGreatest;
using wire::kLeast;

using ScaledTime = WireTime;

int64_t ToTicks(ScaledTime time) {
  if (time.scale == kExtremeScale && time.value == 1) return kGreatest;
  if (time.scale == kExtremeScale && time.value == -1) return kLeast;
  if (time.scale >= kUnits.size()) throw ProtocolError("a time has no such scale");
  int64_t ticks = 0;
  if (__builtin_mul_overflow(time.value, kUnits[time.scale], &ticks)) {
    throw ProtocolError("a time is out of range");
  }
  return ticks;
}

DateTimeKind ReadKind(WireReader& reader) {
  const uint64_t kind = reader.UInt64();
  if (kind > static_cast<uint64_t>(DateTimeKind::Local))
    throw ProtocolError("a time has no such kind");
  return static_cast<DateTimeKind>(kind);
}

struct ReceivedTime {
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

ReceivedTime ReadTime(WireReader& reader) {
  if (reader.Type() == WireType::Fixed64) return {reader.Fixed64()};

  WireReader fields = reader.Type() == WireType::GroupStart ? reader.Group() : reader.Message();
  ScaledTime time;
  DateTimeKind kind = DateTimeKind::Unspecified;
  while (fields.NextField()) {
    switch (fields.Number()) {
      case kValueField:
        time.value = fields.Zigzag();
        break;
      case kScaleField:
        time.scale = fields.UInt64();
        break;
      case kKindField:
        kind = ReadKind(fields);
        break;
      default:
        fields.Skip();
    }
  }
  return {ToTicks(time), kind};
}

}  // namespace

TimeSpan ReadTimeSpan(WireReader& reader) { return TimeSpan(ReadTime(reader).ticks); }

DateTime ReadDateTime(WireReader& reader) {
  const auto [ticks, kind] = ReadTime(reader);
  if (ticks == kGreatest) return DateTime::Max();
  if (ticks == kLeast) return DateTime();
  constexpr int64_t kEpoch = DateTime::kUnixEpochTicks;
  if (ticks < -kEpoch || ticks > DateTime::kMaxTicks - kEpoch) {
    throw ProtocolError("a date is outside the years 1 to 9999");
  }
  return DateTime(kEpoch + ticks, kind);
}

}  // namespace plumtail
