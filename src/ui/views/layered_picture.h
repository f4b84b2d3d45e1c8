#pragma once

#include "engine/color.h"
#include "engine/scene/widget.h"
#include "ui/views/picture_layer.h"

namespace plumtail {

// Draws a picture's layers, scaled to the width of its node. The kit's <picture> holds one, and
// clips it to the square.
class LayeredPicture final : public Widget {
 public:
  PictureLayers Layers;
  Color tint;

  void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace plumtail
