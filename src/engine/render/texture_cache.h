#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/assets/sprite.h"
#include "engine/os/sdl.h"

namespace plumtail {

// Textures for sprites, lines of text and the pictures of boxes, made when first drawn. Those
// unused for longest are dropped once the cache outgrows its budget.
class TextureCache {
 public:
  struct Texture {
    sdl::Owned<SDL_Texture> handle;
    Vec2 size{};
    // What is left of the picture inside its clear margins, as shares from the lower left corner.
    Rect inked;
    bool is_opaque = false;
    int64_t last_used = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The sprite at the smallest halving of its pixels that is still sharp at that many pixels a
  // unit: the level of its size, or two pixels for each one drawn.
  const Texture& Of(const Sprite& sprite, float pixels_per_unit);
  const Texture& Of(const std::string& text, int pixel_size, bool bold);
  // A picture that the renderer paints itself, named by all that it is painted from.
  const Texture& Of(std::string_view name, const std::function<Bitmap()>& paint);

  void EndFrame();

 private:
  // A sprite's id, size step and level with no text, a text's forms and weight, size and words,
  // or a painted picture's name.
  using Key = std::tuple<uint64_t, int, std::string>;
  // Looks a texture up without copying its text.
  using KeyView = std::tuple<uint64_t, int, std::string_view>;

  template <typename Make>
  const Texture& Fetch(const KeyView& key, Make make);

  SDL_Renderer* renderer_;
  std::map<Key, Texture, std::less<>> textures_;
  double bytes_ = 0;
  int64_t frame_ = 0;
};

}  // namespace plumtail
