#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// Turns what the pointer does to an animated piece into the piece's taps and drags.
class SkeletonTouchReceiver final : public Component {
 public:
  void MouseDown() { mouseDown_ = true; }
  void MouseDrag(Vec2 pressed_at);
  void MouseUp();

 private:
  bool mouseDown_ = false;
  bool dragging_ = false;
};

}  // namespace plumtail
