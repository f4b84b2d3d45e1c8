#pragma once

#include "pack/content.h"

namespace plumtail::pack {

// Notes each sprite, skeleton, sound, table or row that the list of references asks for and the
// content lacks. A mistake in the list itself throws.
void CheckReferences(const XmlFile& list, const Content& content, Faults& faults);

}  // namespace plumtail::pack
