#pragma once

#include <string_view>

#include "engine/layout/layouts.h"

namespace plumtail {

// Builds a layout that covers the canvas inside a manager's own top-level node, which takes the
// canvas's size and the layout's layer.
inline Ref<Node> InstantiateCover(std::string_view layout, Node& holder) {
  holder.SetSize(kCanvasSize);
  const Ref<Node> cover = Instantiate(layout, holder);
  holder.layer = cover->layer;
  return cover;
}

}  // namespace plumtail
