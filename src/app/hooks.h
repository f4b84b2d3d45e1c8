#pragma once

#include <functional>

// The calls that app/ makes into the folders above it. main/ connects them.
namespace plumtail::hooks {

// The player has changed whether the room always shows: the home scene, when it is up, follows.
inline std::function<void(bool always_shown)> change_my_room_enable_state;

}  // namespace plumtail::hooks
