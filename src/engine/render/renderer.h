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
