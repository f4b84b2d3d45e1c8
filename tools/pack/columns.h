#pragma once

#include "pack/content.h"

namespace plumtail::pack {

// Notes each cell that does not hold what its column, or its setting, is declared to hold: a whole
// number, a decimal, a range "a~b", or one of a few words. A mistake in the list itself throws.
void CheckColumns(const XmlFile& list, const Content& content, Faults& faults);

}  // namespace plumtail::pack
