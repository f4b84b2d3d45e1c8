#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// A scene for the feed's side windows, whose backdrop is the last screenshot of the game.
class Scene_SNS_Sub final : public Component {
 private:
  void OnStart() override;
};

}  // namespace plumtail
