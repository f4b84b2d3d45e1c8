#pragma once

#include "base/date_time.h"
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
  void OnEnable() override;

  void InitLesserShopData();
  // Schedules a visit and draws its offers. False, changing nothing, when the tables allow none.
  bool ResetLesserShopData(bool first);
  // Shows or hides him as the clock says, and waits for the next change.
  void CheckLesserMode();
  void ShowLesserShopButton();
  void ShowLesserShop(bool show);
  Routine AwaitChange(DateTime due);

  void OnCompleteLesserShop();
  void OnClosedLesserShop();

  bool has_started_ = false;
  bool isShopOpen_ = false;
};

}  // namespace plumtail
