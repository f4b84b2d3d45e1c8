#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

class Birds_EatGroup;
class DayAndNight_Manager;
class Home_Manager;

// The home scene's driver. While the cat is away it hands out the trip's pictures as they fall due
// and ends the trip after the last; while the cat is home it waits for the next home picture.
class Game_Manager final : public Component {
 public:
  // Starts the loop that suits the trip's state. Until the first tutorial is over, neither runs.
  void FinishTutorial();
  // The cat is away, and the trip loop starts.
  void StartTravelingCoroutine();
  // The cat is home, and the wait for a home picture starts.
  void FinishTravelingCoroutine();
  // Shows the cat walking off the map.
  void StartTripCat();

  // Looks for new mail and, once a new day has begun, loads that day's counters.
  void CheckGameValueOnServer();

  // Settles the birds anew, for the time of day.
  void ResetGameScene();
  void AllBirdTouched();
  void AllBirdTouchedChangeTimeline();

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine TripLoop();
  void TickTrip();
  void ReturnItemInPackage();
  void OnCompleteTrip();

  Routine HomeWait();

  Ref<Home_Manager> theHomeManager_;
  Ref<DayAndNight_Manager> theDay_;
  std::vector<Ref<Birds_EatGroup>> birdGroups_;
  TaskHandle trip_loop_;
  TaskHandle home_wait_;
  bool isStopTraveling_ = false;
};

}  // namespace plumtail
