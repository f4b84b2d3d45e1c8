#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/publisher/package/read_only_stream.h"

// Where the entries of a ZIP or ZIP64 archive lie, which a general ZIP library does not tell.
namespace plumtail {

class ZipArchiveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ZipCentralDirectoryFileHeader {
  std::string name;
  uint32_t crc32 = 0;
  int64_t compressed_size = 0;
  int64_t uncompressed_size = 0;
  int64_t local_header_offset = 0;
};

// Each throws ZipArchiveException for a damaged archive.
std::vector<ZipCentralDirectoryFileHeader> ReadZipDirectory(ReadOnlyStream& archive);
int64_t FindZipData(ReadOnlyStream& archive, const ZipCentralDirectoryFileHeader& entry);

}  // namespace plumtail
