#pragma once

#include <string>
#include <vector>

#include "base/files.h"

namespace plumtail {

// Where the game's copy of its account differs from what the server in `data_folder` has booked:
// hearts, stars, items, post slots, finds, the videos and boxes counted, the room with its
// storage, and the posts. One line for each difference;
// none when they agree. Meaningful only while no request is on its way.
std::vector<std::string> Disagreements(const Path& data_folder);

}  // namespace plumtail
