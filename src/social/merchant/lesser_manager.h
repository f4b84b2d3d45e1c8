#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// The wandering merchant on the map. He stays for a while, leaves, and comes back with new offers;
// the saved LesserShop record holds the times of the current visit.
class Lesser_Manager final : public Component {
 public:
  // Starts the visits, which wait until the first tutorial is over.
  void FinishTutorial();

  void OnClick_OpenLesserShop();

 private:
  void OnCreate() override;
  void OnStart() override;

  void InitLesserShopData();
  void ResetLesserShopData(bool first);
  void CheckLesserMode();
  void ShowLesserShop(bool show);
  Routine FollowClock();
  void OnCompleteLesserShop();
  void OnClosedLesserShop();

  Ref<Node> lesserOnMap_;
  Ref<Node> lesserAlert_;
  Ref<Node> lesserLight_;
  bool isShopOpen_ = false;
};

}  // namespace plumtail
