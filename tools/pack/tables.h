#pragma once

#include "pack/content.h"

namespace plumtail::pack {

// Reads the tables, and adds each with its language copies to the built-in resources and to the
// data bundle.
void PackTables(const Path& folder, Content& content);

}  // namespace plumtail::pack
