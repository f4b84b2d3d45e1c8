/*
 * Places nodes within their parents, builds sprites from bitmaps and creates nodes from layouts.
 * The four edge setters each change one inset: SetInsets takes the edges in pairs, lower-left and
 * upper-right, so a setter reads the other edge of its pair and passes it back unchanged.
 */
#include "core/extensions/node_extensions.h"

#include "base/log.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/label.h"

namespace plumtail {

inline namespace RectTransformExtensions {

void SetLeft(Node& node, float left) {
  node.place.SetInsets({left, GetBottom(node)}, node.place.UpperRightInset());
}

void SetRight(Node& node, float right) {
  node.place.SetInsets(node.place.LowerLeftInset(), {right, GetTop(node)});
}

void SetTop(Node& node, float top) {
  node.place.SetInsets(node.place.LowerLeftInset(), {GetRight(node), top});
}

void SetBottom(Node& node, float bottom) {
  node.place.SetInsets({GetLeft(node), bottom}, node.place.UpperRightInset());
}

}  // namespace RectTransformExtensions

inline namespace BrimUIExtensions {

SpritePtr toSprite(const Bitmap& texture) {
  const Vec2 size(texture.width, texture.height);
  // The shape holds the size and then its half: a bitmap of 200 by 100 gives 200, 100, 100, 50.
  return std::make_shared<Sprite>(
      PackedAsset{.bytes = texture.EncodePng(), .shape = {size.x, size.y, size.x / 2, size.y / 2}});
}

Ref<Node> Instantiate_To(std::string_view layout, Node& parent, int siblingOrder) {
  const Ref<Node> node = Instantiate(layout, parent);
  node->place.offset = Vec2(0);
  node->scale = Vec2(1);
  // A negative order leaves the node where Instantiate put it among its siblings.
  if (siblingOrder >= 0) node->SetSiblingIndex(siblingOrder);

  // A squared length is 0 only for the anchor (0, 0). An upper anchor of (1, 1) gives 2 and (1, 0)
  // gives 1, so both pass the test below.
  const float lower_left = glm::dot(node->place.anchor_min, node->place.anchor_min);
  const float upper_right = glm::dot(node->place.anchor_max, node->place.anchor_max);
  LogInfo("Anchors, squared: {} and {}", lower_left, upper_right);
  if (lower_left == 0 && upper_right >= 1) {
    node->SetSize(parent.Size());
    LogInfo("{}", layout);
  }
  return node;
}

// A text is never cut at its box, it runs past it, so its box follows it both ways.
void Reset_Height(Label& text) {
  text.Owner().SetSize({text.Owner().Size().x, text.PreferredSize().y});
}

// Moves the node one canvas width to the side; its vertical offset stays.
void ScreenOut(Node& node, bool toLeft) {
  node.place.offset.x = toLeft ? -kCanvasSize.x : kCanvasSize.x;
}

void Animation_SlideIn(Node& node, bool /*startedOffScreen*/, const Callback<>& /*done*/) {
  LogInfo("Animation_SlideIn : {}", node.name);
}

void Animation_SlideOut(Node& node, const Callback<>& /*done*/) {
  LogInfo("Animation_SlideOut : {} / target position : ({:.1f}, {:.1f})", node.name, kCanvasSize.x,
          node.place.offset.y);
}

}  // namespace BrimUIExtensions

}  // namespace plumtail
