#pragma once

#include "pack/content.h"

namespace plumtail::pack {

// Packs the content folder into `output`, rewriting only the files whose bytes change. Answers
// what it packed. Faulty content leaves the packed files alone, and throws an error that names
// the file and line.
Content Pack(const Path& source, const Path& output);

}  // namespace plumtail::pack
