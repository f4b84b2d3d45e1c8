#pragma once

#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plumtail {

// A path or a read that the application package cannot serve.
class PackageIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace PathUtil {

bool IsDirectorySeparator(char c);
bool IsValidCharacter(char c);

// "conf//./a.json" becomes "/conf/a.json". Throws std::invalid_argument for an empty path, and
// PackageIoError for one that leaves the root or holds an invalid character.
std::string NormalizeRelativePath(std::string_view relative, bool forceTrailingSlash);

std::string CombineSlash(std::string_view a, std::string_view b);
// Of several separators at the end, keeps the last.
std::string FixTrailingDirectorySeparators(std::string_view path);

// For '*' and '?'. It matches whole names, in any letter case.
std::regex WildcardToRegex(std::string_view pattern);

}  // namespace PathUtil
}  // namespace plumtail
