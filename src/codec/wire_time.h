#pragma once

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

inline WireTime ToWireTime(DateTime date) {
  if (date == DateTime::Max()) return ToWireTime(TimeSpan(wire::kGreatest));
  if (date == DateTime()) return ToWireTime(TimeSpan(wire::kLeast));
  return ToWireTime(date - DateTime::UnixEpoch());
}

TimeSpan ReadTimeSpan(WireReader& reader);
DateTime ReadDateTime(WireReader& reader);

}  // namespace plumtail
