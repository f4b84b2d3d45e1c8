/*
 * Draws a sprite in a node and decides whether a press hits it. Configure also sizes the node from
 * the sprite where the layout left a side open. Draw and the opaque-pixel test both go through
 * Shown, so hits follow the picture as it is fitted.
 */
#include "engine/widgets/image.h"

#include "engine/layout/layout_element.h"
#include "engine/render/painter.h"

namespace plumtail {

void Image::Configure(const LayoutElement& element) {
  sprite_ = element.Picture("sprite");
  tint = element.Tint("color");
  fit = static_cast<Fit>(element.Choice("fit", {"contain", "stretch", "tile"}));
  hit = static_cast<Hit>(element.Choice("hit", {"none", "rectangle", "opaque"}));

  // A side that the layout leaves open follows from the sprite's shape.
  Placement& place = Owner().place;
  const auto is_open = [&](int axis) {
    return place.anchor_min[axis] == place.anchor_max[axis] && place.extent[axis] == 0;
  };
  if (!sprite_) return;
  const Vec2 native = sprite_->Size();
  // A 200 by 100 sprite given a width of 300 has scale 1.5, and so an open height becomes 150.
  // With neither side given it keeps its own size.
  const float scale = place.extent.x > 0   ? place.extent.x / native.x
                      : place.extent.y > 0 ? place.extent.y / native.y
                                           : 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (is_open(axis)) place.extent[axis] = native[axis] * scale;
  }
}

void Image::UseNativeSize() {
  if (sprite_) Owner().SetSize(sprite_->Size());
}

// Needs a sprite, which both callers check first. The smaller ratio wins: 200 by 100 in a square
// of 100 shows as 100 by 50, centred.
Rect Image::Shown(const Rect& rect) const {
  if (fit != Fit::Contain || sprite_->Shape().slice != std::array<float, 4>{}) return rect;
  const Vec2 ratio = rect.Size() / sprite_->Size();
  const Vec2 half = sprite_->Size() * std::min(ratio.x, ratio.y) / 2.f;
  return {rect.Center() - half, rect.Center() + half};
}

void Image::Draw(Painter& painter, const Rect& rect) {
  if (!sprite_ || hidden || tint.a <= 0) return;
  painter.Add(Shown(rect), Painter::SpriteMark{sprite_.get(), tint, fit == Fit::Tile});
}

bool Image::Covers(Vec2 local, const Rect& rect) const {
  if (hit != Hit::OpaquePixels) return hit == Hit::Rectangle && rect.Contains(local);
  if (!sprite_) return false;
  const Rect shown = Shown(rect);
  // The empty check comes first because the size is divided by below.
  return !shown.IsEmpty() && shown.Contains(local) &&
         sprite_->IsOpaqueAt((local - shown.min) / shown.Size());
}

}  // namespace plumtail
