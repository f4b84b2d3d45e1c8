#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

struct TripPlan;

// What follows once the server has accepted a trip: the farewell, a word about the comfort bonus,
// and the start of the trip loop. The tutorials stage their own.
void SeeCatOff(const TripPlan& plan);

// The cat waves goodbye, and shows what it has packed.
class UI_FxStartTrip final : public Component {
 public:
  void ShowFx(const std::vector<std::string>& itemIDs, Callback<> resultHandler,
              Callback<> resultHandlerInterfaceManager);
  // Does nothing until the entry animation is over.
  void OnClick_Close();

 private:
  void OnCreate() override;
  void ShowItems(const std::vector<std::string>& itemIDs);

  Callback<> resultHandler_;
  Callback<> resultHandlerInterfaceManager_;
  bool isCompletFx_ = false;
};

// Tells how much shorter the room's comfort has made the trip. It is not on the window stack.
class UI_TripComfort final : public Component {
 public:
  void ShowComfort(int bonusSeconds);

 private:
  void OnCreate() override;
};

}  // namespace plumtail
