/*
 * Maps record names to files in the application's data folder, and does the reading, writing and
 * deleting that the templates in the header build on. A name that gives no path counts as absent
 * in IsExistFile and is ignored by DeleteFile, but RequirePath throws for it, so loading and
 * saving fail openly.
 */
#include "core/save/binary_formatter.h"

#include "base/log.h"
#include "engine/assets/bundle.h"
#include "engine/engine.h"

namespace plumtail {

namespace SystemUtils {

std::optional<Path> FilePathForPlatform(std::string_view name, Platform platform,
                                        std::string_view folder) {
  LogInfo("SystemUtils.FilePathForPlatform intro.  file name : {}", name);
  if (platform == Platform::Other) return std::nullopt;

  constexpr std::string_view kIosDataFolder = "/Data";
  const bool is_ios = platform == Platform::iOS;
  // On iOS "/a/b.app/Data" loses its last five characters, then its last part, and becomes
  // "/a/Documents". On Android "/d/files" becomes "/d" and then "/d/files" again. The min matters
  // because remove_suffix must not take more than the view holds.
  if (is_ios) folder.remove_suffix(std::min(folder.size(), kIosDataFolder.size()));
  const Path above = folder.substr(0, folder.rfind('/'));
  const auto file = PathInside(above / (is_ios ? "Documents" : "files"), name);
  if (file) LogInfo("SystemUtils.FilePathForPlatform : {}", file->string());
  return file;
}

std::optional<Path> FilePathForPlatform(std::string_view name) {
  return FilePathForPlatform(name, Platform::Android,
                             (Engine::Get().DataFolder() / "files").string());
}

}  // namespace SystemUtils

bool _BinaryFormatter::IsExistFile(std::string_view name) {
  const auto file = SystemUtils::FilePathForPlatform(name);
  return file && std::filesystem::is_regular_file(*file);
}

void _BinaryFormatter::DeleteFile(std::string_view name) {
  // Removing a file that does not exist is no error.
  if (const auto file = SystemUtils::FilePathForPlatform(name)) std::filesystem::remove(*file);
}

Path _BinaryFormatter::RequirePath(std::string_view name) {
  const auto file = SystemUtils::FilePathForPlatform(name);
  if (!file) throw FormatError(Format("\"{0}\" is not a name for a record's file", name));
  return *file;
}

std::string _BinaryFormatter::ReadDataBox(std::string_view name) {
  LogInfo("BinaryDeserializeFromFileStream.FilePath edit result : {}",
          name.substr(0, name.find('.')));
  const TextAssetPtr box = Bundle::BuiltIn().tables.Find("DataBox");
  return box ? box->text : "";
}

}  // namespace plumtail
