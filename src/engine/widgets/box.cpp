/*
 * Reads a rectangle's colours and border from its layout element and hands them to the painter as
 * one mark.
 */
#include "engine/widgets/box.h"

#include "engine/layout/layout_element.h"
#include "engine/render/painter.h"

namespace plumtail {

void Box::Configure(const LayoutElement& element) {
  top_ = element.Tint("fill", Color::Clear());
  bottom_ = element.Tint("fill-bottom", top_);
  outline = element.Tint("outline", Color::Clear());
  // Naming an outline colour is enough to get an outline, 4 wide; with neither attribute the width
  // is 0.
  outline_width = element.Number("outline-width", element.Has("outline") ? 4 : 0);
  radius = element.Number("radius");
}

void Box::Draw(Painter& painter, const Rect& rect) {
  if (top_.a <= 0 && bottom_.a <= 0 && outline_width <= 0) return;
  painter.Add(rect, Painter::BoxMark{top_, bottom_, outline, outline_width, radius});
}

}  // namespace plumtail
