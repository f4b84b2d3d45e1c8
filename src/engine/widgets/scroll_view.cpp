/*
 * Moves a content node behind a clipped view. The place is kept as a share, position_, of the
 * possible travel, range_. Drags, the glide and Reveal change that share through Shift, and
 * Arrange turns it into the content's offset. Drags and the wheel feed velocity_, which OnFrame
 * spends while no drag is running.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/layout/layouts.h"
#include "engine/render/painter.h"
#include "engine/scene/input.h"

namespace plumtail {
namespace {

// The share of a glide's speed that is lost each second, as an exponent.
constexpr float kFriction = 5;
// A glide that starts at speed v covers about v / kFriction in all, so OnWheel multiplies by
// kFriction to travel this far: 550 / 5 = 110.
constexpr float kUnitsPerNotch = 110;

}  // namespace

void ScrollView::Configure(const LayoutElement& element) {
  const Vec2 directions[] = {{0, 1}, {1, 0}, {1, 1}};
  axes_ = directions[element.Choice("direction", {"vertical", "horizontal", "both"})];
  bar_ = element.Tint("bar", Layouts::Get().ThemeColor("scroll-bar"));
  position_ = element.Pair("position");
  keeps_distance_ = element.Has("flow");
  Owner().clips = true;

  // A side that is given no size is as long as the view, unless a flow sets it.
  content_ = Find("Content");
  Placement& place = content_->place;
  place.extent = element.Pair("content");
  for (int axis = 0; axis < 2; ++axis) {
    if (place.extent[axis] != 0 || (keeps_distance_ && axes_[axis] != 0)) continue;
    place.anchor_min[axis] = 0;
    place.anchor_max[axis] = 1;
  }
}

Vec2 ScrollView::Range() const {
  return glm::max(content_->Size() * glm::abs(content_->scale) - Owner().Size(), 0.f) * axes_;
}

void ScrollView::SetPosition(Vec2 position) {
  content_->Arrange();
  position_ = glm::clamp(position, 0.f, 1.f);
  // Taken before Arrange, which would otherwise see a changed range and rescale the position that
  // was just set.
  range_ = Range();
  velocity_ = {};
  Arrange();
}

void ScrollView::Reveal(const Node& node) {
  velocity_ = {};
  Shift(Owner().LocalRect().Center() - Owner().FromWorld(node.WorldCenter()));
  Arrange();
}

void ScrollView::Shift(Vec2 by) {
  for (int axis = 0; axis < 2; ++axis) {
    if (range_[axis] <= 0) continue;
    // Raising the content shows what is lower down, so y adds and x subtracts. Over a travel of
    // 600, moving 60 up adds 0.1.
    const float wanted = position_[axis] + (axis == 0 ? -by.x : by.y) / range_[axis];
    position_[axis] = std::clamp(wanted, 0.f, 1.f);
    if (position_[axis] != wanted) velocity_[axis] = 0;
  }
}

void ScrollView::Arrange() {
  const Vec2 range = Range();
  if (keeps_distance_ && range != range_) {
    // Position 0.5 of 600 is 300 from the start. When new rows make the travel 1000, 300 / 1000 =
    // 0.3 keeps the same rows in view. The lower bound avoids a division by zero.
    position_ = glm::min(position_ * range_ / glm::max(range, 1e-3f), 1.f);
  }
  range_ = range;
  // A short list starts at the view's edge; other content that is too small is centred.
  const Vec2 overhang = keeps_distance_ ? (content_->Size() - Owner().Size()) * axes_ : range;
  // With content 1000 high in a view of 400, offset.y runs from -300 at position 0 to 300 at
  // position 1.
  content_->place.offset = (overhang / 2.f - position_ * range) * Vec2(1, -1);
}

void ScrollView::DrawOver(Painter& painter, const Rect& rect) {
  constexpr float kWidth = 6;
  constexpr float kShortest = 40;
  if (!keeps_distance_ || range_.y < 1) return;
  const float height = rect.Size().y;
  const float length = std::max(kShortest, height * height / (height + range_.y));
  const Vec2 top(rect.max.x, rect.max.y - (height - length) * position_.y);
  painter.Add({top - Vec2(kWidth, length), top},
              Painter::BoxMark{.top = bar_, .bottom = bar_, .radius = kWidth});
}

bool ScrollView::OnDragStart(Vec2 from, Vec2) {
  if (!scrollable || range_ == Vec2(0)) return false;
  dragging_ = true;
  last_point_ = Owner().FromWorld(from);
  return true;
}

void ScrollView::OnDrag(Vec2 point) {
  const Vec2 local = Owner().FromWorld(point);
  // The last point moves on even while scrolling is off, so that turning it on in mid-drag causes
  // no jump.
  const Vec2 moved = local - std::exchange(last_point_, local);
  if (!scrollable) return;
  const float seconds = Clock::Get().FrameSeconds();
  if (seconds > 0) velocity_ = glm::mix(velocity_, moved / seconds, 0.3f);
  Shift(moved);
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (!scrollable || range_ == Vec2(0)) return false;
  // Most mice have one wheel, so it also moves a view that only runs sideways.
  const Vec2 direction = range_.y > 0 ? -notches : Vec2(notches.y - notches.x, 0);
  velocity_ += direction * kUnitsPerNotch * kFriction;
  return true;
}

void ScrollView::OnFrame() {
  if (dragging_) return;
  const bool is_held = Input::Get().IsDown();
  if (is_held || glm::length(velocity_) < 5) velocity_ = {};
  const float kept = std::exp(-kFriction * Clock::Get().FrameSeconds());
  // The exact distance covered while the speed decays over this frame, so the length of a glide
  // hardly depends on the frame rate.
  Shift(velocity_ * (1 - kept) / kFriction);
  velocity_ *= kept;
}

}  // namespace plumtail
