#pragma once

#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumtail {

class Label;

// How far an edge lies inside its anchor. Setting one leaves the other three where they are.
inline namespace RectTransformExtensions {

void SetLeft(Node& node, float left);
void SetRight(Node& node, float right);
void SetTop(Node& node, float top);
void SetBottom(Node& node, float bottom);
inline float GetLeft(const Node& node) { return node.place.LowerLeftInset().x; }
inline float GetRight(const Node& node) { return node.place.UpperRightInset().x; }
inline float GetTop(const Node& node) { return node.place.UpperRightInset().y; }
inline float GetBottom(const Node& node) { return node.place.LowerLeftInset().y; }

}  // namespace RectTransformExtensions

inline namespace BrimUIExtensions {

// With its origin at the centre.
SpritePtr toSprite(const Bitmap& texture);

// Builds the layout on the parent's anchors, as the child at `siblingOrder` or else the last. One
// that stretches gets the parent's size.
Ref<Node> Instantiate_To(std::string_view layout, Node& parent, int siblingOrder = -1);

// Gives a text's box the height that the text needs at its width, taller or shorter.
void Reset_Height(Label& text);

// Moves the node one screen's width to the left or right of its anchors.
void ScreenOut(Node& node, bool toLeft);

// These only write to the log: nothing moves, and `done` is not called.
void Animation_SlideIn(Node& node, bool startedOffScreen, const Callback<>& done);
void Animation_SlideOut(Node& node, const Callback<>& done);

}  // namespace BrimUIExtensions

}  // namespace plumtail
