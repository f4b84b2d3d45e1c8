#pragma once

#include "pack/content.h"

namespace plumtail::pack {

// Plays each note file into a built-in sound. What it played is kept in the cache folder, by the
// digest of the notes and the instruments.
void PackSounds(const Path& folder, const Path& cache_folder, Content& content);

}  // namespace plumtail::pack
