#pragma once

#include <array>

#include "engine/scene/widget.h"

namespace plumtail {

// Lines up the node's active children in a column, a row or a grid. In a column or row each child
// keeps its own placement across the line. When the layout leaves the node's length open, it takes
// that of its children.
class Flow final : public Widget {
 public:
  void Arrange() override;

 private:
  enum class Kind { Column, Row, Grid };

  void Configure(const LayoutElement& element) override;
  int Axis() const { return kind_ == Kind::Row ? 0 : 1; }
  float ArrangeLine(const Rect& rect);
  float ArrangeGrid(const Rect& rect);
  // Puts the child's start edge (its left or top) that far from the node's.
  static void Put(Node& child, int axis, float distance);

  Kind kind_ = Kind::Column;
  Vec2 gap_{};
  std::array<float, 4> padding_{};
  float justify_ = 0;
  int columns_ = 1;
  bool fits_ = false;
  std::vector<Node*> children_;
};

}  // namespace plumtail
