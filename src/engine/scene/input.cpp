/*
 * Turns queued input events into widget calls and into state for code that polls. A press looks
 * for a widget to hold it, a move past the threshold looks for one to drag, starting from the node
 * the press hit, and a release ends both.
 */
#include "engine/scene/input.h"

#include "engine/scene/stage.h"

namespace plumtail {
namespace {

template <typename Offer>
Ref<Widget> FirstToAccept(const Ref<Node>& hit, Offer offer) {
  if (!hit || !hit->IsActiveInScene()) return nullptr;
  for (const Ref<Widget>& widget : Stage::WidgetsAbove(*hit)) {
    bool accepted = false;
    // A widget that throws leaves accepted false, so the next one is asked.
    widget->Safely([&] { accepted = offer(*widget); });
    if (accepted) return widget;
  }
  return nullptr;
}

}  // namespace

void Input::Deliver() {
  using Kind = InputEvent::Kind;
  pressed_ = released_ = back_ = false;
  typing_.clear();

  // One press or release a frame, so that code which polls sees each of them.
  auto event = queue_.begin();
  // What is left waits for the next call: a press, move and release queued together take two.
  for (; event != queue_.end() && !pressed_ && !released_; ++event) {
    if (event->kind == Kind::Press || event->kind == Kind::Move || event->kind == Kind::Release) {
      pointer_ = event->point;
      // Comes before Release, so a release that jumps past the threshold can still end as a drag,
      // not a tap.
      Move();
      if (event->kind == Kind::Press && !down_) Press();
      if (event->kind == Kind::Release && down_) Release();
    } else if (event->kind == Kind::Wheel) {
      FirstToAccept(Stage::Get().HitTest(pointer_),
                    [&](Widget& w) { return w.OnWheel(event->point); });
    } else if (event->kind == Kind::Back) {
      Back();
    } else {
      typing_.push_back(*event);
    }
  }
  queue_.erase(queue_.begin(), event);
  if (dragging_) dragging_->Safely([&] { dragging_->OnDrag(pointer_); });
}

void Input::Back() {
  // Must precede the search, which dereferences each claim. The latest active claim wins.
  std::erase_if(back_key_claims_,
                [](const Ref<Node>& node) { return !node || node->IsDestroyed(); });
  const auto claim = std::find_if(back_key_claims_.rbegin(), back_key_claims_.rend(),
                                  [](const Ref<Node>& node) { return node->IsActiveInScene(); });
  if (claim == back_key_claims_.rend()) {
    back_ = true;
  } else {
    Stage::Get().Post((*claim)->name, "OnBackKey", "");
  }
}

void Input::Press() {
  down_ = pressed_ = true;
  press_point_ = pointer_;
  hit_ = Stage::Get().HitTest(pointer_);
  pressing_ = FirstToAccept(hit_, [&](Widget& widget) { return widget.OnPress(pointer_); });
}

void Input::Move() {
  if (!down_ || dragging_ || glm::distance(pointer_, press_point_) < drag_threshold) return;
  dragging_ = FirstToAccept(hit_, [&](Widget& w) { return w.OnDragStart(press_point_, pointer_); });
  // A widget that drags its own press keeps it until Release, which then reports no tap.
  if (dragging_ && dragging_ != pressing_) EndPress(false);
}

void Input::Release() {
  down_ = false;
  released_ = true;
  // Emptied before the hooks, so Deliver sends no OnDrag after OnDragEnd.
  if (const Ref<Widget> dragged = std::exchange(dragging_, nullptr)) {
    dragged->Safely([&] {
      dragged->OnDrag(pointer_);
      dragged->OnDragEnd();
    });
    return EndPress(false);
  }
  // A sunk button is drawn smaller but hit at its full size, so its rim still counts.
  const Ref<Node> hit = Stage::Get().HitTest(pointer_);
  EndPress(pressing_ && hit && hit->IsInside(pressing_->Owner()));
}

void Input::EndPress(bool tapped) {
  // Taking the widget out first gives each press at most one OnRelease.
  if (const Ref<Widget> widget = std::exchange(pressing_, nullptr)) {
    widget->Safely([&] { widget->OnRelease(tapped); });
  }
}

}  // namespace plumtail
