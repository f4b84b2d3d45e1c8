/*
 * Places a node's children one after another by writing into their placements. Arrange gathers the
 * children that take part, and ArrangeLine or ArrangeGrid sets them through Put and returns the
 * length they need. The children's sizes must be settled by then, since they are read here and not
 * set.
 */
#include "engine/widgets/flow.h"

#include <algorithm>

#include "engine/layout/layout_element.h"
#include "engine/scene/stage.h"

namespace plumtail {

void Flow::Configure(const LayoutElement& element) {
  constexpr float kShares[] = {0, 0.5f, 1};
  kind_ = static_cast<Kind>(element.Choice("flow", {"column", "row", "grid"}));
  gap_ = element.Pair("gap");
  padding_ = element.Edges("padding");
  justify_ = kShares[element.Choice("justify", {"start", "center", "end"})];
  columns_ = std::max(1, static_cast<int>(element.Number("columns", 1)));
  const Placement& place = Owner().place;
  // Decided once, because Arrange later writes a length into extent and the side would no longer
  // look open.
  fits_ = place.anchor_min[Axis()] == place.anchor_max[Axis()] && place.extent[Axis()] == 0;
}

void Flow::Arrange() {
  Stage::ForEachActiveChild(Owner(), [this](Node& child) {
    if (!child.ignores_flow) children_.push_back(&child);
  });
  const Rect rect = Owner().LocalRect();
  const float length = kind_ == Kind::Grid ? ArrangeGrid(rect) : ArrangeLine(rect);
  if (fits_) Owner().place.extent[Axis()] = length;
  children_.clear();
}

float Flow::ArrangeLine(const Rect& rect) {
  const int axis = Axis();
  // Each child brings a gap, so one is taken off first: three children of 100 with gaps of 10 and
  // padding of 20 at both ends give 40 - 10 + 330 = 360.
  float length = padding_[axis] + padding_[axis + 2] - (children_.empty() ? 0 : gap_[axis]);
  for (const Node* child : children_) length += child->place.extent[axis] + gap_[axis];

  float at = padding_[axis] + (fits_ ? 0 : (rect.Size()[axis] - length) * justify_);
  for (Node* child : children_) {
    Put(*child, axis, at);
    at += child->place.extent[axis] + gap_[axis];
  }
  return length;
}

// Every cell is as large as the first child, and the columns are centred as a block.
float Flow::ArrangeGrid(const Rect& rect) {
  if (children_.empty()) return 0;
  const Vec2 pitch = children_.front()->place.extent + gap_;
  const float spare = rect.Size().x - padding_[0] - padding_[2] - (columns_ * pitch.x - gap_.x);
  for (int i = 0; i < std::ssize(children_); ++i) {
    Put(*children_[i], 0, padding_[0] + spare / 2 + i % columns_ * pitch.x);
    Put(*children_[i], 1, padding_[1] + i / columns_ * pitch.y);
  }
  // Rounds up: seven children in three columns take (7 + 2) / 3 = 3 rows.
  const size_t rows = (children_.size() + columns_ - 1) / columns_;
  return padding_[1] + rows * pitch.y - gap_.y + padding_[3];
}

void Flow::Put(Node& child, int axis, float distance) {
  Placement& place = child.place;
  // Anchors to the left edge (0) or the top edge (1). With y up, 20 down from the top puts a child
  // 100 high, its pivot in the middle, at -20 - 50 = -70.
  place.anchor_min[axis] = place.anchor_max[axis] = static_cast<float>(axis);
  place.offset[axis] = axis == 0 ? distance + place.extent.x * place.pivot.x
                                 : -distance - place.extent.y * (1 - place.pivot.y);
}

}  // namespace plumtail
