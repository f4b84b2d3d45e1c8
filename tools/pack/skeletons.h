#pragma once

#include "pack/content.h"

namespace plumtail::pack {

// Adds each skeleton, with its rigs pasted in, to its bundle. The sprites must be packed already.
void PackSkeletons(const Path& folder, Content& content);

}  // namespace plumtail::pack
