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
  // Of the pointer's picture.
  float scale = 1;
};

// The pointer stands wholly on the canvas, beside the control, on a side where it covers none of
// the given places: words, and what else the player reads or presses. Of those sides, one facing
// the canvas's middle comes first, so that the pointer reads as coming in from the open screen.
// Where no side is clear, a smaller pointer is tried, and where none of those is either, the
// pointer takes the side where it covers the least.
PointerPlace PlacePointer(const Rect& target, Vec2 pointer_size, std::span<const Rect> covered);

// The part of the canvas that a label's words take, cut to what the boxes around it let show.
Rect WordsBounds(const Label& label);

}  // namespace plumtail
