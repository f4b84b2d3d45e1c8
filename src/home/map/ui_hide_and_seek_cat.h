#pragma once

#include <string>

#include "core/data/row.h"
#include "engine/scene/component.h"

namespace plumtail {

class SkeletonView;

// Shows one of the map's figures, whose animation is named after its skeleton.
void ShowMapFigure(SkeletonView& view, const std::string& name);

// The friend who hides on the map.
class UI_HideAndSeekCat final : public Component {
 public:
  // The row of the cat last drawn.
  Row nowCatData;

  // The cats that may hide, each with its weight as "hide_prob". One with a story waiting weighs
  // more.
  static Rows Candidates();

  // Draws who hides, and shows them. False when no cat may hide.
  bool SetHideAndSeek();
  // Restarts the look now, and again every few seconds until it is stopped.
  void SetRandomAnimation();
  void StopAnimation() { resetTimer_.Stop(); }

 private:
  TaskHandle resetTimer_;
};

}  // namespace plumtail
