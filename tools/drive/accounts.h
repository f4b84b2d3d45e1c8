#pragma once

#include <string_view>

#include "base/settings.h"
#include "drive/server_client.h"

namespace plumtail {

// Makes a new account on the game server that the settings name, through its own pages.
//
//   roomless   Past the first two tutorials, with their four posts. The cat is at home. It has 5000
//              hearts, 500 stars, items, materials and unplaced furniture, and unread mail.
//   settled    The same, and past the room's tutorial.
//   collector  Settled, with 200 posts in 216 slots, most pictures, some puzzle pieces and a full
//              room.
//
// Throws std::invalid_argument for another name, and std::runtime_error when the server refuses.
AccountIdentity PrepareAccount(std::string_view name, const Settings& settings);

}  // namespace plumtail
