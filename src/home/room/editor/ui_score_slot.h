#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// Shows the room's comfort, and on a tap how much it shortens each kind of trip.
class UI_ScoreSlot final : public Component {
 public:
  void UpdateScore();
  static void OnClick_ScoreTip();

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateScore(); }
};

}  // namespace plumtail
