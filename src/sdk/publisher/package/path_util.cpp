#include "sdk/publisher/package/path_util.h"

#include <algorithm>

#include "base/text.h"

namespace plumtail::PathUtil {

bool IsDirectorySeparator(char c) { return c == '/' || c == '\\'; }

bool IsValidCharacter(char c) {
  return static_cast<unsigned char>(c) >= ' ' && !Contains("\"<>|:*?", {&c, 1});
}

std::string NormalizeRelativePath(std::string_view relative, bool forceTrailingSlash) {
  if (relative.empty()) throw std::invalid_argument("Empty or null");
  if (relative.size() > 2 && relative.starts_with('"') && relative.ends_with('"')) {
    relative = relative.substr(1, relative.size() - 2);
  }
  std::vector<std::string> kept;
  for (const std::string& segment : Split(relative, '/')) {
    if (segment == "..") {
      if (kept.empty()) throw PackageIoError("AAA");
      kept.pop_back();
    } else if (!std::ranges::all_of(segment, IsValidCharacter)) {
      throw PackageIoError("Invalid characters:" + std::string(relative));
    } else if (!segment.empty() && segment != ".") {
      kept.push_back(segment);
    }
  }
  return "/" + Join(kept, "/") + (forceTrailingSlash && !kept.empty() ? "/" : "");
}

std::string CombineSlash(std::string_view a, std::string_view b) {
  if (b.empty()) return std::string(a);
  if (a.empty() || b.starts_with('/')) return std::string(b);
  return std::string(a).append(IsDirectorySeparator(a.back()) ? "" : "/").append(b);
}

std::string FixTrailingDirectorySeparators(std::string_view path) {
  std::string fixed(path);
  while (fixed.size() >= 2 && IsDirectorySeparator(fixed.back()) &&
         IsDirectorySeparator(fixed[fixed.size() - 2])) {
    fixed.erase(fixed.size() - 2, 1);
  }
  return fixed;
}

std::regex WildcardToRegex(std::string_view pattern) {
  std::string expression = "^";
  for (const char c : pattern) {
    if (Contains("\\^$.|+()[]{}", {&c, 1})) expression += '\\';
    if (c == '*') expression += '.';
    expression += c == '?' ? '.' : c;
  }
  return std::regex(expression + "$", std::regex::icase);
}

}  // namespace plumtail::PathUtil
