#pragma once

#include "engine/scene/widget.h"

namespace plumtail {

// Shows a value from 0 to 1: its node "Fill" stretches that far across its parent, and its node
// "Knob", if there is one, stands there.
class ProgressBar : public Widget {
 public:
  float Value() const { return value_; }
  // Calls no handler.
  void SetValue(float value);

 protected:
  void Configure(const LayoutElement& element) override;
  const Node& Track() const { return *fill_->Parent(); }

 private:
  Ref<Node> fill_;
  Ref<Node> knob_;
  float value_ = 0;
};

// A progress bar that the player sets by pressing and dragging.
class Slider final : public ProgressBar {
 public:
  std::function<void(float value)> on_change;
  std::function<void()> on_drag_start;
  std::function<void()> on_drag_end;

  bool Covers(Vec2 local, const Rect& rect) const override { return rect.Contains(local); }
  bool OnPress(Vec2 point) override;
  bool OnDragStart(Vec2, Vec2) override { return true; }
  void OnDrag(Vec2 point) override;
  void OnRelease(bool) override { Call(on_drag_end); }
};

}  // namespace plumtail
