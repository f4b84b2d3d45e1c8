#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// The carpenter on the home map, and the bubble in which he holds out his present.
class Carpenter_Manager final : public Component {
 public:
  // Brings him onto the map, if the player has come far enough. It may be called at any time.
  void FinishTutorial();
  // Hides the bubble until the next present is due.
  void RestartCarpenterPresent();

  void OnClick_OpenCarpenter();
  void OnClick_GetItem();

 private:
  void OnCreate() override;
  void OnStart() override { FinishTutorial(); }
  void OnEnable() override;
  Routine AwaitPresent();

  Ref<Node> carpenterOnMap_;
  Ref<Node> carpenterItemSlot_;
};

}  // namespace plumtail
