#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/os/sdl.h"
#include "engine/render/box_picture.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace plumtail {

// Turns what a Painter collected into triangles.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  // What a frame shows, item by item, so that two frames can be compared.
  struct Survey {
    // The view, the target and what else the items' looks depend on.
    std::string frame;
    // Each item's record ends where `ends` says; equal records draw equal pixels. What lies under
    // an item that hides it all is left out.
    std::string items;
    std::vector<size_t> ends;
    // The pixels that each item can touch, at most.
    std::vector<Rect> reaches;
    // The whole pixels that an item paints opaque, for the few items that paint any: what lies
    // under them there cannot be seen.
    struct Cover {
      size_t item;
      Rect pixels;
    };
    std::vector<Cover> covers;

    // Whether an item above `item` paints all of `pixels` opaque.
    bool Hidden(size_t item, const Rect& pixels) const;
  };

  // Draws the part `view` of the world into the pixels `target`, counted from the upper left.
  void Draw(const Painter& painter, const Rect& view, const Rect& target);
  // The same, but only the pixels in `damage`, given what Look answered for this painter, view
  // and target; the items that those above hide there are left out.
  void Draw(const Painter& painter, const Rect& view, const Rect& target, const Survey& survey,
            const Rect& damage);
  Survey Look(const Painter& painter, const Rect& view, const Rect& target);
  // Where the points of `view` land in the pixels `target`, counted from the upper left.
  static Transform ToPixels(const Rect& view, const Rect& target);
  // After the last Draw of a frame: the textures that its items do not use may go.
  void EndFrame(const Painter& painter);

 private:
  struct Vertex {
    Vec2 point;  // In the world.
    Vec2 uv;
    Color color;
  };

  // The last item that hides all those before it, which need not be drawn: an opaque box or
  // sprite, upright and unclipped, over the whole view.
  size_t FirstSeen(const Painter& painter, const Rect& view);
  void Aim(const Rect& view, const Rect& target);
  Rect Reach(const Painter& painter, const Painter::Item& item) const;
  // Of Survey::covers; empty for an item that paints nothing certainly opaque.
  Rect Cover(const Painter& painter, const Painter::Item& item);
  void Draw(const Painter& painter, const Rect& view, const Rect& target, const Survey* survey,
            const std::optional<Rect>& damage);
  // Pixels a unit of the item's text.
  float DensityOf(const Painter::Item& item) const;
  // Marks the item's texture as used in this frame, whether or not it was drawn.
  void Keep(const Painter::Item& item);
  bool Hides(const Painter& painter, const Painter::Item& item, const Rect& view);
  static bool StretchesEvenly(const Painter::SpriteMark& mark);
  const TextureCache::Texture& TextureOf(const Painter::Item& item,
                                         const Painter::SpriteMark& mark);

  void Draw(const Painter::SpriteMark& mark);
  void Draw(const Painter::BoxMark& mark);
  void DrawRings(const Painter::BoxMark& mark);
  // None for a box that is drawn without a picture: a plain one, or one turned or stretched
  // unevenly on the way to the pixels.
  std::optional<BoxPicture> PictureOf(const Painter::Item& item,
                                      const Painter::BoxMark& mark) const;
  const TextureCache::Texture& TextureOf(const BoxPicture& picture);
  void Draw(const Painter::TextMark& mark);

  // `uv` counts from the texture's lower left corner.
  void AddQuad(const Rect& rect, const Rect& uv, Color color);
  void AddConvex(std::vector<Vertex>& corners);
  void Flush(const TextureCache::Texture* texture);
  Color Weighted(Color color) const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
  Rect view_;
  Transform to_pixels_;
  const Painter::Item* item_ = nullptr;
  const Painter::Clip* clip_ = nullptr;
  std::vector<Vertex> corners_;
  std::vector<SDL_Vertex> triangles_;
};

}  // namespace plumtail
