#include "ui/views/layered_picture.h"

#include <ranges>

#include "engine/render/painter.h"

namespace plumtail {

void LayeredPicture::Draw(Painter& painter, const Rect& rect) {
  const Transform outer = painter.state.transform;
  const Transform square =
      outer * Transform::Of(rect.Center(), 0, Vec2(rect.Size().x / kPictureSize));
  for (const PictureLayer& layer : Layers | std::views::reverse) {
    if (!layer.sprite) continue;
    painter.state.transform = square * Transform::Of(layer.position, 0, {layer.flip ? -1 : 1, 1});
    painter.Add({-layer.size / 2.f, layer.size / 2.f},
                Painter::SpriteMark{layer.sprite.get(), tint});
  }
  painter.state.transform = outer;
}

}  // namespace plumtail
