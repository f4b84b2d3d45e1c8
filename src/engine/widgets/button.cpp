/*
 * Turns a press and its release into a tap, and builds switches and tabs on top of that. OnPress
 * claims the gesture, and OnRelease passes a completed tap on a usable button to the virtual
 * Tapped, where Toggle changes its state before the plain tap handler runs.
 */
#include "engine/widgets/button.h"

#include "engine/layout/layout_element.h"

namespace plumtail {

void Button::Configure(const LayoutElement& element) {
  covers_rectangle = element.Flag("area", true);
  sinks_ = element.Flag("sink", true);
  if (!element.Has("send")) return;
  OnTap([this, message = element.Text("send"), argument = element.Text("argument")] {
    Owner().SendUpwards(message, argument);
  });
}

void Button::SetUsable(bool usable) {
  constexpr float kPale = 0.45f;
  usable_ = usable;
  Owner().opacity = usable ? 1 : kPale;
}

bool Button::Covers(Vec2 local, const Rect& rect) const {
  return covers_rectangle && rect.Contains(local);
}

bool Button::OnPress(Vec2) {
  Owner().is_sunk = usable_ && sinks_;
  return true;
}

void Button::OnRelease(bool tapped) {
  Owner().is_sunk = false;
  if (tapped && usable_) Tapped();
}

void Toggle::Configure(const LayoutElement& element) {
  Button::Configure(element);
  is_exclusive_ = element.Flag("exclusive");
  SetOn(element.Flag("on"));
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (const Ref<Node> face = Owner().TryFind("On")) face->SetActive(on);
  if (const Ref<Node> face = Owner().TryFind("Off")) face->SetActive(!on);
  // Siblings are switched off through SetOn(false), which returns here, so tabs do not keep
  // calling each other.
  if (!on || !is_exclusive_ || !Owner().Parent()) return;
  for (const Ref<Node>& sibling : Owner().Parent()->Children()) {
    const Ref<Toggle> other = sibling->Get<Toggle>();
    if (other && other->is_exclusive_ && &*other != this) other->SetOn(false);
  }
}

void Toggle::Tapped() {
  const bool was_on = on_;
  // Tapping a tab that is on leaves it on, so on_change_ stays quiet. Siblings that go off do not
  // report it either.
  SetOn(is_exclusive_ || !on_);
  if (on_ != was_on) Call(on_change_, on_);
  Button::Tapped();
}

void OnTap(const Component& owner, std::string_view button, std::function<void()> handler) {
  owner.Find<Button>(button)->OnTap(std::move(handler));
}

}  // namespace plumtail
