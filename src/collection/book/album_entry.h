#pragma once

#include <string_view>

#include "core/data/row.h"
#include "core/enums.h"

// What the albums show as collected.
namespace plumtail {

// Whether the picture, or the cat variant, is collected. For testers everything is.
bool IsInAlbum(std::string_view id, Enums::CollectionType type = Enums::CollectionType::Picture);

// Those of the group's pictures that are, in order. None for a group that the album leaves out.
Rows CollectedPictures(std::string_view group_id);

}  // namespace plumtail
