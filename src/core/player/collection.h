#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/row.h"

// How pictures and their cats are named in the collection. The rules are MainSystem's.
namespace plumtail {

// Values of a picture's "rare".
inline constexpr std::string_view kRarePicture = "2";
inline constexpr std::string_view kFriendshipPicture = "3";
inline constexpr std::string_view kPuzzlePicture = "4";
inline constexpr std::string_view kEventPicture = "5";

// The id by which the server knows a picture: "1001_01_1" is "1001011".
std::string PictureSaveId(std::string_view picture_id);

// The "pic_cat" rows of each key of each of the picture's cat layers.
std::vector<Rows> CatLayers(std::string_view picture_id);

// Names the cat variant of a "pic_cat" row: variant 2 of cat 7 is 107102.
int32_t CatCollectionId(const Row& pic_cat);

// The entry of MainSystem::CatCollection for that variant in that picture.
std::string CatCollectionEntry(std::string_view picture_id, int32_t cat_collection_id);

// The groups opened in the album, and the special pictures collected.
int32_t OpenedPictureCount();

}  // namespace plumtail
