#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

struct ZipEntry {
  std::string name;
  std::string bytes;
};

// Every entry, in the archive's order. Throws FormatError for a damaged archive.
std::vector<ZipEntry> ReadZip(std::string_view archive);

// Entries are stored uncompressed and undated, so equal entries always give equal bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace plumtail
