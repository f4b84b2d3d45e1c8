#include "base/formats/zip.h"

#include <zip.h>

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

}  // namespace

std::vector<ZipEntry> ReadZip(std::string_view archive) {
  Require(!archive.empty());
  const Source source(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr));
  const Archive zip = Open(source, ZIP_RDONLY);
  std::vector<ZipEntry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
    const char* name = zip_get_name(zip.get(), i, ZIP_FL_ENC_RAW);
    const Entry entry(zip_fopen_index(zip.get(), i, 0));
    Require(name && entry);
    entries.push_back(
        {name, ReadAll([&](char* to, size_t size) { return zip_fread(entry.get(), to, size); })});
  }
  return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;
  const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr));
  Archive zip = Open(output, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : entries) {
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
