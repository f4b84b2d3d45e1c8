/*
 * Works out how much of each pixel a rounded box and its outline cover, in a picture small enough
 * to stretch. The constructor snaps the box to eighths of a pixel, cuts each axis into a Span, and
 * gathers the whole numbers that identify the picture. Paint asks the Spans which pixel each texel
 * stands for and takes Coverage at its centre. The pieces come from the same Spans, so they agree
 * with the picture.
 */
#include "engine/render/box_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plumtail {
namespace {

constexpr float kSteps = 8;

float Stepped(float pixels) { return std::round(pixels * kSteps) / kSteps; }

int StepsOf(float pixels) { return static_cast<int>(std::lround(pixels * kSteps)); }

// How far inside the rounded rectangle a point lies; below 0 outside it.
float Depth(Vec2 point, const Rect& rect, float radius) {
  // The centres of the corners' arcs bound an inner rectangle, so the radius must not exceed half
  // the shorter side. For a box from 0 to 20 with radius 4, the point (2, 10) is 2 from that
  // rectangle, so its depth is 2.
  const Vec2 nearest = glm::clamp(point, rect.min + radius, rect.max - radius);
  if (nearest != point) return radius - glm::distance(point, nearest);
  return std::min(
      {point.x - rect.min.x, rect.max.x - point.x, point.y - rect.min.y, rect.max.y - point.y});
}

}  // namespace

// From 10 to 50 with a corner of 4.5, the cuts are 9, 14, 46 and 51: 11 texels show 42 pixels.
BoxPicture::Span::Span(float from, float to, float corner)
    : low(static_cast<int>(std::floor(from - 0.5f))),
      cut_low(static_cast<int>(std::ceil(from + corner - 0.5f))),
      cut_high(static_cast<int>(std::floor(to - corner + 0.5f))),
      high(static_cast<int>(std::ceil(to + 0.5f))) {
  // Too short to stretch: with the cuts together at the end, each texel stands for one pixel.
  if (cut_high <= cut_low) cut_low = cut_high = high;
}

float BoxPicture::Span::PixelOf(int texel) const {
  const int corner = cut_low - low;
  if (!Stretches() || texel < corner) return static_cast<float>(low + texel) + 0.5f;
  if (texel == corner) return static_cast<float>(cut_low) + 0.5f;
  // With those cuts, texel 5 is the stretched middle and texel 6 resumes at pixel 46.
  return static_cast<float>(cut_high + texel - corner - 1) + 0.5f;
}

BoxPicture::Pieces BoxPicture::Span::Cut() const {
  const auto at = [](int pixel) { return static_cast<float>(pixel); };
  if (!Stretches()) return {{{{at(low), at(high), 0, at(high - low), false}}}, 1};
  const float corner = at(cut_low - low);
  return {{{{at(low), at(cut_low), 0, corner, false},
            {at(cut_low), at(cut_high), corner + 0.5f, corner + 0.5f, true},
            {at(cut_high), at(high), corner + 1, corner + 1 + at(high - cut_high), false}}},
          3};
}

BoxPicture::BoxPicture(const Rect& pixels, float radius, float outline_width, Layers layers)
    : rect_{{Stepped(pixels.min.x), Stepped(pixels.min.y)},
            {Stepped(pixels.max.x), Stepped(pixels.max.y)}},
      radius_(std::clamp(Stepped(radius), 0.f, std::min(rect_.Size().x, rect_.Size().y) / 2)),
      outline_width_(layers == Layers::kFill ? 0 : Stepped(outline_width)),
      layers_(layers),
      // Past this depth from an edge, each line across the box is the same.
      x_(rect_.min.x, rect_.max.x, std::max({radius_, outline_width_ + 0.5f, 0.5f}) + 0.5f),
      y_(rect_.min.y, rect_.max.y, std::max({radius_, outline_width_ + 0.5f, 0.5f}) + 0.5f),
      columns_(x_.Cut()),
      rows_(y_.Cut()) {
  // Edges count from the Span's own ends, so only their place within a pixel matters: edges at
  // 10.25 and 30.25 both give 10 steps. A length matters only to a box that does not stretch; -1
  // lets the others share a picture.
  const auto along = [this](const Span& span, float from, float to) {
    return std::array{StepsOf(from - static_cast<float>(span.low)),
                      span.Stretches() ? -1 : StepsOf(to - from),
                      StepsOf(static_cast<float>(span.high) - to)};
  };
  const auto x = along(x_, rect_.min.x, rect_.max.x);
  const auto y = along(y_, rect_.min.y, rect_.max.y);
  recipe_ = {static_cast<int>(layers_),
             StepsOf(radius_),
             StepsOf(outline_width_),
             x[0],
             x[1],
             x[2],
             y[0],
             y[1],
             y[2]};
}

std::array<float, 2> BoxPicture::Coverage(Vec2 center) const {
  // The outline fades in across the pixel on its edge, and into the fill across the pixel on its
  // inner edge, or across the whole outline when that is thinner than a pixel.
  const float depth = Depth(center, rect_, radius_);
  // A pixel centred on the edge is half covered.
  const float outer = std::clamp(0.5f + depth, 0.f, 1.f);
  if (layers_ == Layers::kFill) return {outer, 0};
  const float fade_from = std::max(0.5f, outline_width_ - 0.5f);
  const float fade_to = outline_width_ + 0.5f;
  // With an outline 2 wide, the fill fades in between depths 1.5 and 2.5, and is 0.5 at depth 2.
  float fill_depth = depth - fade_from;
  // Where the fill's corners are not those of the outline, drawn round the same centres.
  if (radius_ < fade_from) {
    const Rect inner = rect_.Grown(-fade_from);
    fill_depth = inner.IsEmpty() ? -1 : Depth(center, inner, 0);
  }
  const float fill = std::clamp(fill_depth / (fade_to - fade_from), 0.f, 1.f);
  // Under an opaque fill the outline stays whole; otherwise it gives up the fill's share, so the
  // two add up to `outer` where that is 1.
  const float outline = layers_ == Layers::kOutlineUnderFill ? outer : outer * (1 - fill);
  return {outline, fill};
}

Bitmap BoxPicture::Paint() const {
  const glm::ivec2 size = LayerSize();
  std::vector<float> columns(static_cast<size_t>(size.x));
  for (int column = 0; column < size.x; ++column) columns[column] = x_.PixelOf(column);
  const auto byte = [](float covered) { return static_cast<uint8_t>(covered * 255 + 0.5f); };
  Bitmap bitmap(size.x * LayerCount(), size.y);
  for (int row = 0; row < size.y; ++row) {
    const float y = y_.PixelOf(row);
    for (int column = 0; column < size.x; ++column) {
      const std::array<float, 2> covered = Coverage({columns[column], y});
      for (int layer = 0; layer < LayerCount(); ++layer) {
        const uint8_t value = byte(covered[layer]);
        // The layers lie side by side. Equal channels make white already multiplied by its alpha.
        bitmap.At(layer * size.x + column, row) = {value, value, value, value};
      }
    }
  }
  return bitmap;
}

}  // namespace plumtail
