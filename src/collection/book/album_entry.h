#pragma once

#include <string_view>

#include "core/data/row.h"
#include "core/enums.h"
#include "ui/views/picture_layer.h"

// What the albums show of a picture.
namespace plumtail {

// Whether the picture, or the cat variant, is collected. For testers everything is.
bool IsInAlbum(std::string_view id, Enums::CollectionType type = Enums::CollectionType::Picture);

// Those of the group's pictures that are, in order. None for a group that the album leaves out.
Rows CollectedPictures(std::string_view group_id);

// The layers that every take of the picture has, without its cats and visitors. Where a take would
// leave something to chance, this has the first choice or the middle of the range.
PictureLayers Thumbnail(std::string_view picture_id);

}  // namespace plumtail
