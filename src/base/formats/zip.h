#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

inline constexpr size_t kNowhere = static_cast<size_t>(-1);

struct ZipEntry {
  std::string name;
  std::string bytes;
  // Only read, never written: where the bytes stand as they are within the archive, or kNowhere
  // when they are compressed or cannot be found; and their count.
  size_t offset = kNowhere;
  size_t size = 0;
};

// Every entry, in the archive's order. Throws FormatError for a damaged archive. With
// `leave_stored`, the bytes of an entry that stand as they are in the archive are left there, and
// only its offset and size are given.
std::vector<ZipEntry> ReadZip(std::string_view archive, bool leave_stored = false);

// Entries are stored uncompressed and undated, so equal entries always give equal bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace plumtail
