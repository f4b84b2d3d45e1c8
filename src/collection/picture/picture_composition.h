#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/row.h"
#include "schema/records.h"
#include "ui/views/picture_layer.h"

// A picture is put together anew each time it is taken: which layers show, and where, is left to
// chance within what the tables allow.
namespace plumtail {

// By the picture's "pic_layout" rows. A layer whose key has nothing to draw from is left out.
PictureLayers GeneratePicture(std::string_view pictureID);

// The layers that every take of the picture has, without its cats and visitors. Where a take would
// leave something to chance, this has the first choice or the middle of the range.
PictureLayers Thumbnail(std::string_view pictureID);

// The sprite at its own size. One that is larger than the picture shows a random part of itself.
PictureLayer ShowPicLayer(const std::string& spriteName);
// A prop, a visitor or a backdrop, by its "pic_bg" row.
PictureLayer ShowPicLayer(const Row& pic_bg);
PictureLayer ShowCatLayer(const Row& pic_cat);

// The cats that a picture shows.
struct PictureCats {
  // Read from the layers' names, so that a posted picture gives the same as when it was composed.
  static PictureCats In(const PictureLayers& layers);

  // A point for each time that the cat appears.
  std::vector<CatGoodWill> CatGoodWillList;
  // Each variant once.
  std::vector<int32_t> CatCollectionIds;
};

}  // namespace plumtail
