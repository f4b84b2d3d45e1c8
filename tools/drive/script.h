#pragma once

#include <string>
#include <vector>

#include "base/files.h"

namespace plumtail {

struct ScriptLine {
  std::string where;  // "file:line"
  std::vector<std::string> words;
};

// The lines of a driver's script, with those of its includes pasted in. Throws SetupError.
std::vector<ScriptLine> ParseScript(const std::string& text, const Path& source);

}  // namespace plumtail
