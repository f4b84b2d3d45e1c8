#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/format.h"
#include "core/save/record_codec.h"

namespace plumtail {

namespace SystemUtils {

enum class Platform { Android, iOS, Other };

// Where a platform keeps the file of that name. `folder` is the application's data folder on iOS,
// and the persistent one on Android. None on other platforms, and for a name that would leave the
// folder.
std::optional<Path> FilePathForPlatform(std::string_view name, Platform platform,
                                        std::string_view folder);
// On this machine: "files" in the data folder.
std::optional<Path> FilePathForPlatform(std::string_view name);

}  // namespace SystemUtils

// Saved records in files of their own. Reading throws FormatError when the record is missing,
// damaged or of another type.
class _BinaryFormatter {
 public:
  static bool IsExistFile(std::string_view name);
  static void DeleteFile(std::string_view name);

  template <typename Record>
  static void BinarySerialize(const Record& record, std::string_view name) {
    WriteFile(RequirePath(name), SerializeRecord(record));
  }
  template <typename Record>
  static Record BinaryDeserialize(std::string_view name) {
    return Decode<Record>(ReadFile(RequirePath(name)).value_or(""), name);
  }
  // Always reads the built-in "DataBox"; the name is only logged.
  template <typename Record>
  static Record BinaryDeserializeFromResources(std::string_view name) {
    return Decode<Record>(ReadDataBox(name), "DataBox");
  }

 private:
  static Path RequirePath(std::string_view name);
  static std::string ReadDataBox(std::string_view name);

  template <typename Record>
  static Record Decode(std::string_view bytes, std::string_view name) {
    if (auto record = DeserializeRecord<Record>(bytes)) return std::move(*record);
    throw FormatError(Format("\"{0}\" holds no record of the type asked for", name));
  }
};

}  // namespace plumtail
