/*
 * Follows the pointer frame by frame and tells a tap from a drag on an animated piece. The
 * controller finds the receiver under a press, reports a drag once the pointer is more than 5
 * units away, and passes on the release. The receiver turns these into OnClick, OnBeginDrag and
 * OnEndDrag on the Item above it.
 */
#include "home/room/editor/skeleton_touch.h"

#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "home/room/editor/room_window.h"
#include "home/room/item.h"

namespace plumtail {
namespace {

constexpr float kDragDistance = 5;

}  // namespace

void SkeletonTouchReceiver::MouseDrag(Vec2 pressed_at) {
  // The controller calls this in each frame past the limit, but the item hears of one start.
  // Clearing mouseDown_ then keeps the release from counting as a tap too.
  if (std::exchange(dragging_, true)) return;
  mouseDown_ = false;
  Owner().GetAbove<Item>()->OnBeginDrag(pressed_at);
}

void SkeletonTouchReceiver::MouseUp() {
  Item& item = *Owner().GetAbove<Item>();
  if (std::exchange(mouseDown_, false)) item.OnClick();
  if (std::exchange(dragging_, false)) item.OnEndDrag();
}

void SkeletonTouchController::OnFrame() {
  const Input& input = Input::Get();
  if (input.WasPressed()) return Press(input.Pointer());
  if (input.WasReleased()) return Release();
  if (spineReceiver_ && glm::distance(input.Pointer(), mouseDownPos_) > kDragDistance) {
    spineReceiver_->MouseDrag(mouseDownPos_);
  }
}

void SkeletonTouchController::Press(Vec2 point) {
  // Only the uppermost node counts, so the cover and other windows shield the furniture.
  const Ref<Node> hit = Stage::Get().HitTest(point);
  spineReceiver_ = hit ? hit->Get<SkeletonTouchReceiver>() : nullptr;
  if (!spineReceiver_) return;
  mouseDownPos_ = point;
  spineReceiver_->MouseDown();
  Owner().Require<RoomWindow>()->EnableScroll(false);
}

void SkeletonTouchController::Release() {
  // Scrolling comes back on every release, even when no piece was pressed.
  Owner().Require<RoomWindow>()->EnableScroll(true);
  if (const auto receiver = std::exchange(spineReceiver_, nullptr)) receiver->MouseUp();
}

}  // namespace plumtail
