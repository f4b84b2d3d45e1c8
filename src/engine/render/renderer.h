#pragma once

#include <vector>

#include "engine/os/sdl.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace plumtail {

// Turns what a Painter collected into triangles.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  // Draws the part `view` of the world into the pixels `target`, counted from the upper left.
  void Draw(const Painter& painter, const Rect& view, const Rect& target);

 private:
  struct Vertex {
    Vec2 point;  // In the world.
    Vec2 uv;
    Color color;
  };

  // The last item that hides all those before it, which need not be drawn: an opaque box or
  // sprite, upright and unclipped, over the whole view.
  size_t FirstSeen(const Painter& painter, const Rect& view);
  bool Hides(const Painter& painter, const Painter::Item& item, const Rect& view);
  static bool StretchesEvenly(const Painter::SpriteMark& mark);
  const TextureCache::Texture& TextureOf(const Painter::Item& item,
                                         const Painter::SpriteMark& mark);

  void Draw(const Painter::SpriteMark& mark);
  void Draw(const Painter::BoxMark& mark);
  void Draw(const Painter::TextMark& mark);

  // `uv` counts from the texture's lower left corner.
  void AddQuad(const Rect& rect, const Rect& uv, Color color);
  void AddConvex(std::vector<Vertex>& corners);
  void Flush(const TextureCache::Texture* texture);
  Color Weighted(Color color) const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
  Transform to_pixels_;
  const Painter::Item* item_ = nullptr;
  const Painter::Clip* clip_ = nullptr;
  std::vector<Vertex> corners_;
  std::vector<SDL_Vertex> triangles_;
};

}  // namespace plumtail
