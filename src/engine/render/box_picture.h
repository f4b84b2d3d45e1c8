#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/geometry.h"

namespace plumtail {

// The smoothed edges of an upright box, in the pixels of the target, y down: the box squeezed to
// its corners, so that one middle row and one middle column of the picture stretch to its size.
// The picture holds only how much of each pixel a layer covers, in white; the vertices give the
// colours, so that a fill keeps its gradient. Edges and radii are taken to an eighth of a pixel,
// so that a box that stays put, or one like it anywhere, makes the same picture.
class BoxPicture {
 public:
  enum class Layers {
    kFill,
    kOutline,
    // The fill is opaque and covers the outline's inner edge, which stays sharp.
    kOutlineUnderFill,
    // The fill shows what is under it, so the outline stops where the fill starts.
    kOutlineBesideFill,
  };

  // How one axis is cut: the pixels `from` to `to` show the picture's `texel_from` to `texel_to`.
  // The middle stretches one texel, sampled at its centre, over every pixel between the corners.
  struct Piece {
    float from;
    float to;
    float texel_from;
    float texel_to;
    bool is_middle;
  };

  BoxPicture(const Rect& pixels, float radius, float outline_width, Layers layers);

  // The same for every box whose picture is the same.
  std::string_view Name() const {
    return {reinterpret_cast<const char*>(recipe_.data()), sizeof recipe_};
  }
  Bitmap Paint() const;

  int LayerCount() const { return layers_ == Layers::kFill || layers_ == Layers::kOutline ? 1 : 2; }
  // Which layer, if any, is tinted with the fill rather than the outline.
  bool IsFill(int layer) const { return layers_ == Layers::kFill || layer == 1; }
  // In texels: one layer's width and height.
  glm::ivec2 LayerSize() const { return {x_.Texels(), y_.Texels()}; }
  std::span<const Piece> Columns() const { return columns_.Span(); }
  std::span<const Piece> Rows() const { return rows_.Span(); }

 private:
  // One piece for a box too small to stretch, else three. A box is built for each frame that
  // draws it, so they stay off the heap.
  struct Pieces {
    std::array<Piece, 3> pieces;
    size_t count;
    std::span<const Piece> Span() const { return {pieces.data(), count}; }
  };

  struct Span {
    // The pixels that the box's smoothed edges can touch, and where its corners end. They are
    // the same when the box is too small to stretch.
    int low;
    int cut_low;
    int cut_high;
    int high;

    Span(float from, float to, float corner);
    bool Stretches() const { return cut_high > cut_low; }
    int Texels() const { return Stretches() ? cut_low - low + 1 + high - cut_high : high - low; }
    // The centre of the pixel that a texel stands for.
    float PixelOf(int texel) const;
    Pieces Cut() const;
  };

  // How much of the pixel whose centre that is each layer covers.
  std::array<float, 2> Coverage(Vec2 center) const;

  Rect rect_;
  float radius_;
  float outline_width_;
  Layers layers_;
  Span x_;
  Span y_;
  Pieces columns_;
  Pieces rows_;
  std::array<int, 9> recipe_;
};

}  // namespace plumtail
