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

// Passes the pointer to the animated piece that it pressed, and holds the room still meanwhile. It
// sits on the room's window.
class SkeletonTouchController final : public Component {
 private:
  void OnFrame() override;
  void Press(Vec2 point);
  void Release();

  Ref<SkeletonTouchReceiver> spineReceiver_;
  Vec2 mouseDownPos_{};
};

}  // namespace plumtail
