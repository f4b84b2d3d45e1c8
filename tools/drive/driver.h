#pragma once

#include <vector>

#include "drive/script.h"
#include "main/options.h"

namespace plumtail {

// Plays a script, with each launch of the game in a process of its own. Shots are written under
// `shot_folder`, or only checked when that is empty. Answers 0, or else prints which line failed
// and answers 1; 2 for a bad setting.
int Drive(const std::vector<ScriptLine>& script, Options options, const Path& shot_folder);

}  // namespace plumtail
