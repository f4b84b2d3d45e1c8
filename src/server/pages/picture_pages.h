#pragma once

#include <vector>

#include "server/player.h"
#include "server/server_content.h"

namespace plumtail::server {

// Books a picture that was taken, on a trip or at home: the count, the goodwill of its cats, and
// its entry in that collection. The client could not log in with a picture that the tables lack.
void CollectPicture(const ServerContent& content, Player& player,
                    std::vector<ShareFormat::PictureCollection>& collection, int32_t picture_id,
                    const std::vector<int32_t>& cat_variants,
                    const std::vector<CatGoodWill>& goodwill);

}  // namespace plumtail::server
