#pragma once

#include <optional>

#include "engine/assets/bitmap.h"
#include "engine/os/sdl.h"

namespace plumtail {

// What X shows of the window, opaque, once it has shown all that was sent to it: the picture that
// the player sees. None where the window is not on X, or not all of it is on the screen.
std::optional<Bitmap> ReadFromX(SDL_Window* window);

}  // namespace plumtail
