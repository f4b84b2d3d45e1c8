#include "sdk/publisher/package/streaming_asset_stream.h"

#include <fstream>

#include "base/cipher.h"
#include "sdk/publisher/framework_utils.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/package/path_util.h"
#include "sdk/publisher/package/zip_directory.h"
#include "sdk/publisher/text_encoding.h"

namespace plumtail {
namespace {

constexpr std::string_view kAssets = "assets";

bool isInitialized = false;
std::optional<StreamingAssetStream> own_package;

std::shared_ptr<std::istream> Open(const Path& file) {
  return std::make_shared<std::ifstream>(file, std::ios::binary);
}

bool IsStoredAsset(const ZipCentralDirectoryFileHeader& entry) {
  return entry.compressed_size == entry.uncompressed_size && entry.name.starts_with("assets/") &&
         !entry.name.starts_with("assets/bin/");
}

}  // namespace

void StreamingAssetStream::Initialize() {
  if (!std::exchange(isInitialized, true)) own_package.emplace(Host::package_file);
}

const StreamingAssetStream& StreamingAssetStream::Instance() {
  if (!own_package) throw std::logic_error("The package's index has not been built");
  return *own_package;
}

StreamingAssetStream::StreamingAssetStream(Path package) : s_root(std::move(package)) {
  ReadOnlyStream archive(Open(s_root));
  for (const ZipCentralDirectoryFileHeader& entry : ReadZipDirectory(archive)) {
    if (!IsStoredAsset(entry)) continue;
    const PartInfo part{entry.uncompressed_size, FindZipData(archive, entry), entry.crc32};
    if (!s_streamingAssets.emplace(entry.name.substr(kAssets.size()), part).second) {
      throw std::logic_error("Paths duplicate! " + entry.name);
    }
  }
}

std::optional<StreamingAssetStream::PartInfo> StreamingAssetStream::TryGetInfo(
    std::string_view path) const {
  const auto found = s_streamingAssets.find(PathUtil::NormalizeRelativePath(path, false));
  return found == s_streamingAssets.end() ? std::nullopt : std::optional(found->second);
}

StreamingAssetStream::PartInfo StreamingAssetStream::GetInfo(std::string_view path) const {
  if (path.empty()) throw std::invalid_argument("Empty path");
  const auto part = TryGetInfo(path);
  if (!part) throw PackageIoError("File not found: " + std::string(path));
  return *part;
}

std::vector<std::string> StreamingAssetStream::NamesUnder(std::string_view path) const {
  const std::string folder = PathUtil::NormalizeRelativePath(path, true);
  std::vector<std::string> names;
  for (auto entry = s_streamingAssets.lower_bound(folder);
       entry != s_streamingAssets.end() && entry->first.starts_with(folder); ++entry) {
    names.push_back(entry->first.substr(folder.size()));
  }
  return names;
}

bool StreamingAssetStream::DirectoryExists(std::string_view path) const {
  return !NamesUnder(path).empty();
}

std::vector<std::string> StreamingAssetStream::GetFiles(std::string_view path,
                                                        std::string_view searchPattern,
                                                        SearchOption searchOption) const {
  const std::vector<std::string> names = NamesUnder(path);
  if (names.empty()) throw PackageIoError("Directory not found: " + std::string(path));
  const std::regex filter = PathUtil::WildcardToRegex(searchPattern.empty() ? "*" : searchPattern);
  std::string prefix = PathUtil::FixTrailingDirectorySeparators(path);
  if (prefix == "/") prefix.clear();

  std::vector<std::string> files;
  for (const std::string& name : names) {
    if (searchOption == SearchOption::TopDirectoryOnly && Contains(name, "/")) continue;
    if (std::regex_match(Split(name, '/').back(), filter)) {
      files.push_back(PathUtil::CombineSlash(prefix, name));
    }
  }
  return files;
}

ReadOnlyStream StreamingAssetStream::OpenRead(std::string_view path) const {
  const PartInfo part = GetInfo(path);
  return ReadOnlyStream(Open(s_root), part.offset, part.size);
}

std::string StreamingAssetStream::ReadAllBytes(std::string_view path) const {
  ReadOnlyStream stream = OpenRead(path);
  if (stream.Length() > INT32_MAX) throw PackageIoError("The file is too long to read at once");
  std::string bytes = stream.Read(stream.Length());
  if (std::ssize(bytes) != stream.Length()) throw PackageIoError("The package ends in the file");
  return bytes;
}

std::string StreamingAssetStream::ReadAllText(std::string_view path) const {
  const std::string bytes = ReadAllBytes(path);
  const std::string text = DecodeText(EncodingOf(bytes), bytes).value_or(bytes);
  return std::string(FrameworkUtils::TrimByteOrderMarks(text));
}

std::istringstream StreamingAssetStream::OpenText(std::string_view path) const {
  return std::istringstream(ReadAllText(path));
}

std::vector<std::string> StreamingAssetStream::ReadAllLines(std::string_view path) const {
  auto lines = Split(Replace(Replace(ReadAllText(path), "\r\n", "\n"), "\r", "\n"), '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

BundlePtr StreamingAssetStream::LoadAssetBundle(std::string_view path, uint32_t crc) const {
  const std::string bytes = ReadAllBytes(path);
  return crc == 0 || crc == Crc32(bytes) ? std::make_shared<Bundle>(path, bytes) : nullptr;
}

void StreamingAssetStream::LoadAssetBundleAsync(Component& owner, std::string path, uint32_t crc,
                                                Callback<BundlePtr> done) const {
  owner.After(0, [bundle = LoadAssetBundle(path, crc), done] { Call(done, bundle); });
}

}  // namespace plumtail
