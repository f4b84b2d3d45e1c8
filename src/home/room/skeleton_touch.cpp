/*
 * Tells a tap from a drag: the first movement cancels the pending tap, so a press that has moved
 * ends in OnEndDrag and not in OnClick.
 */
#include "home/room/skeleton_touch.h"

#include "home/room/item.h"

namespace plumtail {

void SkeletonTouchReceiver::MouseDrag(Vec2 pressed_at) {
  // Later steps of the same drag stop here, so the piece hears of its start once.
  if (std::exchange(dragging_, true)) return;
  mouseDown_ = false;
  Owner().GetAbove<Item>()->OnBeginDrag(pressed_at);
}

void SkeletonTouchReceiver::MouseUp() {
  Item& item = *Owner().GetAbove<Item>();
  if (std::exchange(mouseDown_, false)) item.OnClick();
  if (std::exchange(dragging_, false)) item.OnEndDrag();
}

}  // namespace plumtail
