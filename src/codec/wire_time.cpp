/*
 * Keeps the throw for unreadable times out of the inline readers.
 */
#include "codec/wire_time.h"

#include "codec/protocol_error.h"

namespace plumtail::wire {

void BadTime(const char* problem) { throw ProtocolError(problem); }

}  // namespace plumtail::wire
