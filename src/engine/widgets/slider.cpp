/*
 * Sets a bar's fill and knob from a value, and turns the pointer's place along the track into that
 * value.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/layout_element.h"

namespace plumtail {

void ProgressBar::Configure(const LayoutElement& element) {
  fill_ = Find("Fill");
  knob_ = Owner().TryFind("Knob");
  SetValue(element.Number("value"));
}

void ProgressBar::SetValue(float value) {
  // std::clamp would let a NaN through, which a track of no width can yield as 0 / 0.
  value_ = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
  fill_->place.anchor_max.x = value_;
  fill_->SetActive(value_ > 0);
  if (knob_) knob_->place.anchor_min.x = knob_->place.anchor_max.x = value_;
}

bool Slider::OnPress(Vec2 point) {
  Call(on_drag_start);
  OnDrag(point);
  return true;
}

void Slider::OnDrag(Vec2 point) {
  const float before = Value();
  const Rect track = Track().LocalRect();
  // On a track from -100 to 100, a point at 50 gives 150 / 200 = 0.75.
  SetValue((Track().FromWorld(point).x - track.min.x) / track.Size().x);
  if (Value() != before) Call(on_change, Value());
}

}  // namespace plumtail
