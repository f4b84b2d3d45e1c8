/*
 * Locates the entries of an archive, starting from the records at its end. ReadZipDirectory finds
 * the end record, turns to its ZIP64 counterpart when a field is escaped, and then reads one
 * directory header after another from the offset given there. FindZipData takes such a header and
 * steps over the local one in front of the data. What they share is the archive's read position,
 * which every read moves on, so the order of the reads must follow the layout of the records.
 */
#include "sdk/publisher/package/zip_directory.h"

#include <algorithm>

#include "codec/little_endian.h"

namespace plumtail {
namespace {

constexpr std::string_view kEndRecord = "PK\5\6";
constexpr std::string_view kZip64Locator = "PK\6\7";
constexpr std::string_view kZip64EndRecord = "PK\6\6";
constexpr std::string_view kDirectoryHeader = "PK\1\2";
constexpr std::string_view kLocalHeader = "PK\3\4";
constexpr uint16_t kZip64ExtraTag = 1;

// What follows the signature in the shortest end record, and in a locator.
constexpr int kEndRecordSize = 18;
constexpr int kZip64LocatorSize = 16;

// A field with all bits set stands for its ZIP64 counterpart.
constexpr int64_t kEscape16 = 0xFFFF;
constexpr int64_t kEscape32 = 0xFFFF'FFFF;

void Require(bool holds, const char* fault) {
  if (!holds) throw ZipArchiveException(fault);
}

// Positions here are signed, so a value above INT64_MAX is refused before the cast could make it
// negative.
int64_t Signed(uint64_t value, const char* fault) {
  Require(value <= INT64_MAX, fault);
  return static_cast<int64_t>(value);
}

// Reads the fields of a record. Running off the archive's end is the fault that it is given.
class Fields {
 public:
  Fields(ReadOnlyStream& archive, const char* fault) : archive_(archive), fault_(fault) {}

  std::string Bytes(int64_t count) {
    std::string bytes = archive_.Read(count);
    Require(std::ssize(bytes) == count, fault_);
    return bytes;
  }
  template <typename Number>
  Number Next() {
    return FromLittleEndian<Number>(Bytes(sizeof(Number)).data());
  }
  // Reads the bytes instead of seeking past them, so that a record cut short inside a skipped part
  // is a fault too.
  void Skip(int64_t count) { Bytes(count); }

 private:
  ReadOnlyStream& archive_;
  const char* fault_;
};

// Leaves the archive just after the last signature that ends at or before `end`.
bool SeekBackTo(ReadOnlyStream& archive, std::string_view signature, int64_t end) {
  constexpr int64_t kBlock = 4096;
  const int64_t length = std::ssize(signature);
  // With `end` at 9982 the first block is 5886 to 9982; without a match `end` becomes 5889 and the
  // next block takes in three bytes again. At the archive's start `end` drops to 3, less than a
  // signature, and the loop ends.
  while (end >= length) {
    const int64_t start = std::max<int64_t>(end - kBlock, 0);
    archive.Seek(start);
    const size_t found = archive.Read(end - start).rfind(signature);
    if (found != std::string::npos) {
      archive.Seek(start + static_cast<int64_t>(found) + length);
      return true;
    }
    // The blocks overlap, since a signature may lie across two.
    end = start + length - 1;
  }
  return false;
}

struct DirectoryPlace {
  int64_t entries;
  int64_t offset;
};

// From just after the locator's signature.
DirectoryPlace ReadZip64End(ReadOnlyStream& archive) {
  Fields fields(archive, "CDCorrupt");
  fields.Skip(4);
  archive.Seek(Signed(fields.Next<uint64_t>(), "FieldTooBigOffsetToZip64EOCD"));
  Require(fields.Bytes(4) == kZip64EndRecord, "Zip64EOCDNotWhereExpected");
  fields.Skip(20);  // The record's size, two versions and two disk numbers.
  const auto entries_here = fields.Next<uint64_t>();
  const auto entries = fields.Next<uint64_t>();
  fields.Skip(8);  // The directory's size.
  const DirectoryPlace place{Signed(entries, "FieldTooBigNumEntries"),
                             Signed(fields.Next<uint64_t>(), "FieldTooBigOffsetToCD")};
  Require(entries_here == entries, "SplitSpanned");
  return place;
}

DirectoryPlace ReadEndOfCentralDirectory(ReadOnlyStream& archive) {
  Require(archive.Length() >= kEndRecordSize, "CDCorrupt");
  Require(SeekBackTo(archive, kEndRecord, archive.Length() - kEndRecordSize), "SignatureConstant");
  const int64_t start = archive.Position() - std::ssize(kEndRecord);
  Fields fields(archive, "CDCorrupt");
  const auto disk = fields.Next<uint16_t>();
  const auto directory_disk = fields.Next<uint16_t>();
  const auto entries_here = fields.Next<uint16_t>();
  const auto entries = fields.Next<uint16_t>();
  fields.Skip(4);  // The directory's size.
  DirectoryPlace place{entries, fields.Next<uint32_t>()};
  Require(disk == directory_disk && entries_here == entries, "SplitSpanned");

  // Without a locator an escaped value is taken literally, since a plain archive may hold exactly
  // 65,535 entries. The locator must fit in front of the end record: with `start` at 1000, its
  // signature may end at 984 at the latest.
  const bool escapes = disk == kEscape16 || entries == kEscape16 || place.offset == kEscape32;
  if (escapes && SeekBackTo(archive, kZip64Locator, start - kZip64LocatorSize)) {
    place = ReadZip64End(archive);
  }
  Require(place.offset <= archive.Length(), "FieldTooBigOffsetToCD");
  return place;
}

// The data of the first ZIP64 extra field of that size; empty for none.
std::string_view FindZip64Extra(std::string_view extras, size_t wanted_size) {
  // A size that runs past the extras ends the search as if the field were absent; it is not a
  // fault.
  while (extras.size() >= 4) {
    const auto tag = FromLittleEndian<uint16_t>(extras.data());
    const auto size = FromLittleEndian<uint16_t>(extras.data() + 2);
    extras.remove_prefix(4);
    if (size > extras.size()) break;
    if (tag == kZip64ExtraTag && size == wanted_size) return extras.substr(0, size);
    extras.remove_prefix(size);
  }
  return {};
}

// The extra field holds only the values that were escaped, so its size must match exactly: 16
// bytes when the uncompressed size and the offset are escaped, 20 when the disk number is as well.
// Without such a field the entry keeps its 32-bit values.
void ResolveZip64(ZipCentralDirectoryFileHeader& entry, bool disk_escapes,
                  std::string_view extras) {
  std::vector<std::pair<int64_t*, const char*>> wide = {
      {&entry.uncompressed_size, "FieldTooBigUncompressedSize"},
      {&entry.compressed_size, "FieldTooBigCompressedSize"},
      {&entry.local_header_offset, "FieldTooBigLocalHeaderOffset"}};
  // The fields that remain keep their order, which is the order of the values in the extra field,
  // so the list above must not be rearranged.
  std::erase_if(wide, [](const auto& field) { return *field.first != kEscape32; });
  std::string_view data = FindZip64Extra(extras, 8 * wide.size() + (disk_escapes ? 4 : 0));
  if (data.empty()) return;
  for (const auto& [value, fault] : wide) {
    *value = Signed(FromLittleEndian<uint64_t>(data.data()), fault);
    data.remove_prefix(8);
  }
  Require(!disk_escapes || FromLittleEndian<int32_t>(data.data()) >= 0,
          "FieldTooBigStartDiskNumber");
}

// From just after the signature.
ZipCentralDirectoryFileHeader ReadDirectoryHeader(Fields& fields) {
  ZipCentralDirectoryFileHeader entry;
  fields.Skip(12);  // Versions, flags, method and time.
  entry.crc32 = fields.Next<uint32_t>();
  entry.compressed_size = fields.Next<uint32_t>();
  entry.uncompressed_size = fields.Next<uint32_t>();
  const auto name_length = fields.Next<uint16_t>();
  const auto extra_length = fields.Next<uint16_t>();
  const auto comment_length = fields.Next<uint16_t>();
  const auto disk = fields.Next<uint16_t>();
  fields.Skip(6);  // Attributes.
  entry.local_header_offset = fields.Next<uint32_t>();
  entry.name = fields.Bytes(name_length);
  ResolveZip64(entry, disk == kEscape16, fields.Bytes(extra_length));
  // Leaves the archive at the signature of the next header, where the loop in ReadZipDirectory
  // goes on.
  fields.Skip(comment_length);
  return entry;
}

}  // namespace

std::vector<ZipCentralDirectoryFileHeader> ReadZipDirectory(ReadOnlyStream& archive) {
  const DirectoryPlace place = ReadEndOfCentralDirectory(archive);
  archive.Seek(place.offset);
  Fields fields(archive, "CentralDirectoryInvalid");
  // The loop stops at the first four bytes that are no header's signature, so only the count from
  // the end record tells a whole directory from one that breaks off early.
  std::vector<ZipCentralDirectoryFileHeader> entries;
  while (fields.Bytes(4) == kDirectoryHeader) entries.push_back(ReadDirectoryHeader(fields));
  Require(std::ssize(entries) == place.entries, "Number of entries does not match");
  return entries;
}

// The fixed part of a local header takes 30 bytes: for a header at 100 with a name of 8 and an
// extra field of 4, the answer is 142.
int64_t FindZipData(ReadOnlyStream& archive, const ZipCentralDirectoryFileHeader& entry) {
  constexpr char kFault[] = "Local file header corrupt";
  archive.Seek(entry.local_header_offset);
  Fields fields(archive, kFault);
  Require(fields.Bytes(4) == kLocalHeader, kFault);
  fields.Skip(22);
  // These two may differ from the directory's.
  const auto name_length = fields.Next<uint16_t>();
  const auto extra_length = fields.Next<uint16_t>();
  fields.Skip(name_length + extra_length);
  return archive.Position();
}

}  // namespace plumtail
