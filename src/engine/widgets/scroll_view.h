#pragma once

#include "engine/color.h"
#include "engine/scene/widget.h"

namespace plumtail {

// A window onto a larger node, its content, which moves by drag and by wheel and glides on after a
// flick. The content may be scaled to zoom it.
class ScrollView final : public Widget {
 public:
  // Whether the player can move it. Code always can.
  bool scrollable = true;

  // Where list rows go.
  Node& Content() const { return *content_; }

  // From 0, which shows the content's left or top edge, to 1, its right or bottom edge.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position);
  void SetPositionX(float x) { SetPosition({x, Position().y}); }
  void ScrollToTop() { SetPosition({Position().x, 0}); }
  // Brings the node as near to the middle of the view as it can go.
  void Reveal(const Node& node);

  void Arrange() override;
  void DrawOver(Painter& painter, const Rect& rect) override;
  bool Covers(Vec2 local, const Rect& rect) const override { return rect.Contains(local); }
  bool OnDragStart(Vec2 from, Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { dragging_ = false; }
  bool OnWheel(Vec2 notches) override;

 private:
  void Configure(const LayoutElement& element) override;
  void OnFrame() override;
  // How far the content can travel.
  Vec2 Range() const;
  // By a distance on screen, with y up.
  void Shift(Vec2 by);

  Ref<Node> content_;
  Vec2 axes_{0, 1};
  Color bar_;
  // A flow grows at its far end, so there the distance is kept; a zoomed map keeps its share.
  bool keeps_distance_ = false;
  Vec2 position_{};
  Vec2 range_{};
  Vec2 velocity_{};
  Vec2 last_point_{};
  bool dragging_ = false;
};

}  // namespace plumtail
