#include "codec/wire_writer.h"

#include <malloc.h>

namespace plumtail {
namespace {

// Each write of a large message frees a large buffer. Handed back to the system at once, it would
// be faulted in again, page by page, by the next write; a texture's pixels are still mapped apart.
constexpr int kKeptFreeBytes = 16 << 20;
constexpr int kMappedApartBytes = 4 << 20;
[[maybe_unused]] const bool kept_heap =
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes) && mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);

}  // namespace

WireNotes& ReusedNotes() {
  thread_local WireNotes notes;
  notes.lengths.clear();
  notes.times.clear();
  return notes;
}

}  // namespace plumtail
