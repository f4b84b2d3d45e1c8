#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plumtail {

using Path = std::filesystem::path;

// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const Path& file);

// Writes beside the file and renames, so that a crash leaves the old bytes or the new, never a
// mix. Creates missing folders. Throws std::system_error.
void WriteFile(const Path& file, std::string_view bytes);

// Renames a file that cannot be read to "FILE.damaged-N", the first N that is free, so that a new
// one can take its place while the old bytes stay for whoever wants to mend them. Answers the new
// name. Throws std::filesystem::filesystem_error.
Path SetAside(const Path& file);

// True for a name with no folder in it.
bool IsPlainFileName(std::string_view name);

// The file that a relative name from outside stands for; none when it would leave the folder.
std::optional<Path> PathInside(const Path& folder, std::string_view name);

// Where the build or the install put the packed content and the default settings, found from the
// running program.
Path InstallFolder();

// The player's files: "plumtail" in the XDG data home.
Path DefaultDataFolder();

// A new empty folder, removed with all it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& Location() const { return path_; }
  Path operator/(const Path& name) const { return path_ / name; }

 private:
  Path path_;
};

}  // namespace plumtail
