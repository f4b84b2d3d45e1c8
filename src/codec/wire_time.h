#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "codec/wire_reader.h"
#include "codec/wire_writer.h"

// A time travels as a sub-message: a count and its unit, the largest that leaves no remainder. A
// date counts from 1970; its kind is read if a peer sends it, but never written.
namespace plumtail {

WireTime ToWireTime(TimeSpan span);
WireTime ToWireTime(DateTime date);

TimeSpan ReadTimeSpan(WireReader& reader);
DateTime ReadDateTime(WireReader& reader);

}  // namespace plumtail
