#pragma once

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "engine/assets/bundle.h"
#include "engine/scene/component.h"
#include "sdk/publisher/package/read_only_stream.h"

namespace plumtail {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// The files that an application package stores uncompressed under "assets/", read in place. File
// names ignore letter case. A bad path throws as PathUtil does, and a missing one PackageIoError.
class StreamingAssetStream {
 public:
  struct PartInfo {
    int64_t size = 0;
    int64_t offset = 0;
    uint32_t crc32 = 0;
  };

  // Indexes the game's own package. It is tried once only, and throws as the constructor does.
  static void Initialize();
  // Throws std::logic_error unless Initialize has succeeded.
  static const StreamingAssetStream& Instance();

  // Throws ZipArchiveException for a damaged package, and std::logic_error for an unreadable one
  // or for two names that differ only in case.
  explicit StreamingAssetStream(Path package);

  const Path& Root() const { return s_root; }

  std::optional<PartInfo> TryGetInfo(std::string_view path) const;
  bool FileExists(std::string_view path) const { return TryGetInfo(path).has_value(); }
  bool DirectoryExists(std::string_view path) const;
  // The names begin with `path` as the caller spelt it.
  std::vector<std::string> GetFiles(
      std::string_view path, std::string_view searchPattern = "",
      SearchOption searchOption = SearchOption::TopDirectoryOnly) const;

  ReadOnlyStream OpenRead(std::string_view path) const;
  std::string ReadAllBytes(std::string_view path) const;
  std::string ReadAllText(std::string_view path) const;
  std::istringstream OpenText(std::string_view path) const;
  std::vector<std::string> ReadAllLines(std::string_view path) const;

  // Empty when the bytes lack that checksum; 0 asks for no check.
  BundlePtr LoadAssetBundle(std::string_view path, uint32_t crc = 0) const;
  // Answers in a later frame.
  void LoadAssetBundleAsync(Component& owner, std::string path, uint32_t crc,
                            Callback<BundlePtr> done) const;

 private:
  PartInfo GetInfo(std::string_view path) const;
  std::vector<std::string> NamesUnder(std::string_view path) const;

  Path s_root;
  // By the entry's name from the slash after "assets".
  std::map<std::string, PartInfo, LessIgnoringCase> s_streamingAssets;
};

}  // namespace plumtail
