/*
 * Reads and replaces whole files, checks names that come from outside, and finds the folders the
 * game uses. Reading reports failure as none, while writing and renaming throw. WriteFile prepares
 * a draft beside its target and moves it into place as its last step.
 */
#include "base/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "base/text.h"

namespace plumtail {
namespace {

namespace fs = std::filesystem;

// A unique_ptr does not call its deleter for null, so a failed fopen needs no check here.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  const File input(error ? nullptr : std::fopen(file.c_str(), "rbe"));
  if (!input) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after it was measured answers none rather than bytes padded with zeros.
  if (std::fread(bytes.data(), 1, size, input.get()) != size) return std::nullopt;
  return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const Path draft = Path(file).concat(".part");
  const File output(std::fopen(draft.c_str(), "wbe"));
  // The order matters: the bytes leave the stdio buffer, reach the disk, and only then take the
  // file's name. A failing step stops the rest, so the old file stays. Empty content skips fwrite,
  // which would return 0 for it.
  const bool written =
      output && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, output.get()) == 1) &&
      std::fflush(output.get()) == 0 && fdatasync(fileno(output.get())) == 0 &&
      std::rename(draft.c_str(), file.c_str()) == 0;
  if (!written) {
    // Saved first, because unlink may overwrite errno.
    const int cause = errno;
    unlink(draft.c_str());
    throw std::system_error(cause, std::generic_category(), "Cannot write " + file.string());
  }
}

Path SetAside(const Path& file) {
  Path aside;
  for (int copy = 1; aside.empty() || fs::exists(aside); ++copy) {
    aside = fmt::format("{}.damaged-{}", file.string(), copy);
  }
  fs::rename(file, aside);
  return aside;
}

bool IsPlainFileName(std::string_view name) {
  // The character is unsigned so that the bytes of UTF-8 letters, from 0x80 up, do not count as
  // negative and thus as control characters.
  const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

std::optional<Path> PathInside(const Path& folder, std::string_view name) {
  // The parts are checked one by one: "a/b" passes, while "a/../b" answers none because of its
  // middle part.
  if (!std::ranges::all_of(Split(name, '/'), IsPlainFileName)) return std::nullopt;
  return folder / name;
}

Path InstallFolder() {
  // A program at /usr/bin/game gives /usr/share.
  const Path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
  // Installed, the content has a folder of its own beside other games' files, and apart from the
  // player's data folder, which is "plumtail" in the same share folder when the game is installed
  // in ~/.local: deleting that to start over must leave the game whole.
  const Path installed = share / "games/plumtail";
  std::error_code ignored;
  return fs::is_directory(installed, ignored) ? installed : share;
}

Path DefaultDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative path here is ignored, as the XDG rules ask, and so is an empty one.
  if (data_home && Path(data_home).is_absolute()) return Path(data_home) / "plumtail";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share/plumtail";
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "plumtail-XXXXXX";
  // mkdtemp replaces the X's within `name` itself, so the path is taken from it afterwards.
  if (!mkdtemp(name.data())) {
    throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
  }
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failures there instead of throwing, which a destructor
  // must not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace plumtail
