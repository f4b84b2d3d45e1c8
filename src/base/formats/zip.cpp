#include "base/formats/zip.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/format.h"

namespace plumtail {
namespace {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
using Source = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;
using Archive = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using Entry = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;

void Require(bool holds) {
  if (!holds) throw FormatError("not a sound ZIP archive");
}

// The archive takes its own reference to the source.
Archive Open(const Source& source, int flags) {
  Require(source != nullptr);
  Archive archive(zip_open_from_source(source.get(), flags, nullptr));
  Require(archive != nullptr);
  zip_source_keep(source.get());
  return archive;
}

// Reads to the end without trusting a stated size; `read` fills a buffer and answers the count.
std::string ReadAll(auto read) {
  std::string bytes;
  char block[1 << 16];
  for (zip_int64_t count; (count = read(block, sizeof block)) != 0;) {
    Require(count > 0);
    bytes.append(block, count);
  }
  return bytes;
}

uint32_t Little(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Walks the entries' headers from the start of the archive, and finds an entry's bytes only where
// the bytes there are the bytes read, so an unusual archive merely keeps its entries in memory.
class StoredBytes {
 public:
  explicit StoredBytes(std::string_view archive) : archive_(archive) {}

  // Where the next entry's bytes stand, or kNowhere, from then on.
  size_t Next(std::string_view bytes) {
    constexpr size_t kHeaderSize = 30;
    constexpr uint32_t kHeaderSignature = 0x04034b50;
    constexpr uint32_t kDescriptorSignature = 0x08074b50;
    constexpr uint32_t kHasDescriptor = 1 << 3;
    if (at_ == kNowhere || archive_.size() < at_ + kHeaderSize ||
        Little(archive_, at_, 4) != kHeaderSignature)
      return at_ = kNowhere;
    const bool has_descriptor = (Little(archive_, at_ + 6, 2) & kHasDescriptor) != 0;
    const size_t start =
        at_ + kHeaderSize + Little(archive_, at_ + 26, 2) + Little(archive_, at_ + 28, 2);
    if (archive_.substr(std::min(start, archive_.size()), bytes.size()) != bytes)
      return at_ = kNowhere;
    at_ = start + bytes.size();
    if (has_descriptor) {
      // With or without its signature; a larger one ends the walk at the next header.
      if (archive_.size() >= at_ + 4 && Little(archive_, at_, 4) == kDescriptorSignature) at_ += 4;
      at_ += 12;
    }
    return start;
  }

 private:
  std::string_view archive_;
  size_t at_ = 0;
};

}  // namespace

std::vector<ZipEntry> ReadZip(std::string_view archive, bool leave_stored) {
  Require(!archive.empty());
  const Source source(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr));
  const Archive zip = Open(source, ZIP_RDONLY);
  StoredBytes stored(archive);
  std::vector<ZipEntry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
    const char* name = zip_get_name(zip.get(), i, ZIP_FL_ENC_RAW);
    const Entry entry(zip_fopen_index(zip.get(), i, 0));
    Require(name && entry);
    // Read whole even when left in place, so that a damaged entry shows now.
    std::string bytes =
        ReadAll([&](char* to, size_t size) { return zip_fread(entry.get(), to, size); });
    const size_t offset = stored.Next(bytes);
    const size_t size = bytes.size();
    if (leave_stored && offset != kNowhere) std::string().swap(bytes);
    entries.push_back({name, std::move(bytes), offset, size});
  }
  return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;
  const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr));
  Archive zip = Open(output, ZIP_TRUNCATE);
  for (const auto& [name, bytes, offset, size] : entries) {
    Source source(zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0));
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw FormatError("cannot add \"" + name + "\": " + zip_strerror(zip.get()));
    source.release();
    zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(zip.get(), index, 0, kFirstDosDate, 0);
  }
  Require(zip_close(zip.get()) == 0);
  zip.release();
  Require(zip_source_open(output.get()) == 0);
  return ReadAll([&](char* to, size_t size) { return zip_source_read(output.get(), to, size); });
}

}  // namespace plumtail
