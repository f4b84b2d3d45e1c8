/*
 * Ties SDL's C handles and errors to C++ ownership and exceptions.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/bitmap.h"

// Small conveniences over SDL, for the engine's source files alone.
namespace plumtail::sdl {

struct Releaser {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
using Owned = std::unique_ptr<T, Releaser>;

// Call it straight after the SDL call that it checks, as a later failure would replace the
// message.
inline void Require(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::runtime_error("Cannot " + what + ": " + SDL_GetError());
}

// The stream reads from `bytes` in place, so they must outlive it, and their size must fit an int.
inline SDL_RWops* Reader(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Shares the bitmap's pixels.
Owned<SDL_Surface> View(const Bitmap& bitmap);
Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace plumtail::sdl
