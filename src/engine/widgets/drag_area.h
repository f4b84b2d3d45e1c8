#pragma once

#include "engine/scene/widget.h"

namespace plumtail {

// Reports drags that start on its node or below it, in place of a scroll view further up. It covers
// nothing by itself: give the node block="true", or children that take hits.
class DragArea final : public Widget {
 public:
  bool accepts_drags = true;
  std::function<void(Vec2 pressed_at)> on_start;
  std::function<void(Vec2 point)> on_drag;
  std::function<void()> on_end;

  bool OnDragStart(Vec2 from, Vec2) override {
    if (!accepts_drags) return false;
    Call(on_start, from);
    return true;
  }
  void OnDrag(Vec2 point) override { Call(on_drag, point); }
  void OnDragEnd() override { Call(on_end); }
};

}  // namespace plumtail
