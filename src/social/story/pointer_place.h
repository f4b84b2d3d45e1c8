#pragma once

#include <span>

#include "engine/geometry.h"

namespace plumtail {

class Label;

// Where a tutorial's pointer stands beside the control that it points at.
struct PointerPlace {
  // The pointer's middle, from the control's middle.
  Vec2 offset{};
  // Degrees anticlockwise; the pointer's picture points up.
  float rotation = 0;
  // What it covers on the canvas as it bobs.
  Rect footprint{};
};

// The pointer takes the side of the control where it covers the least of the given texts, and
// stands wholly on the canvas. Of the sides that cover none, one facing the canvas's middle comes
// first, so that the pointer reads as coming in from the open screen.
PointerPlace PlacePointer(const Rect& target, Vec2 pointer_size, std::span<const Rect> texts);

// The part of the canvas that a label's words take, cut to what the boxes around it let show.
Rect WordsBounds(const Label& label);

}  // namespace plumtail
