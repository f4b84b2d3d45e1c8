#pragma once

#include <string>
#include <vector>

#include "collection/trip/game_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "net/calls/ajax_trip.h"
#include "net/gateway/http_manager.h"
#include "support/home_test.h"
#include "support/scripted_server.h"
#include "ui/interface_manager.h"

namespace plumtail {

// Starts a trip on the server whose pictures, named by their save ids, come a minute apart, and
// starts no trip loop: as the film tutorial does, which hands out its trip's pictures itself.
inline void StartTripAlone(Player& player, const std::vector<std::string>& pictures,
                           const std::string& items = "0,0") {
  ResultTravelingData trip{.TripID = "3", .TripFinishTime = Now(), .TripStartTime = Now()};
  for (const std::string& id : pictures) {
    trip.TripFinishTime = trip.TripFinishTime.AddMinutes(1);
    trip.SendPictureID.push_back(id);
    trip.TripPictureTime.push_back(trip.TripFinishTime);
    trip.RemovePictureItems.push_back(items);
    trip.TakePictureState.push_back(false);
    ++trip.PictureCount;
  }
  MainSystem::Instance().TravelingData = trip;
  bool started = false;
  Ajax_Trip::StartTrip([&](bool ok) { started = ok; });
  player.Until([&] { return started; }, "the trip's start");
}

// Sends the cat off on such a trip.
inline void LeaveOnTrip(Player& player, const std::vector<std::string>& pictures,
                        const std::string& items = "0,0") {
  StartTripAlone(player, pictures, items);
  FindInScene<Game_Manager>()->StartTravelingCoroutine();
}

// At home with a settled account, whose next picture is its fifth.
class TripTest : public HomeTest {
 protected:
  TripTest() { player.Wait(1); }

  // From now on every request goes to `server`, which answers with that result.
  void AnswerEverythingWith(int32_t result) {
    server.emplace().AnswerResult(result);
    main.GameServerURL = server->Address();
    HttpManager::Instance()->Initialize(1);
    HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
  }

  void ClosePicture() { player.TapWhile("Picture", "ButtonComplete|SystemUI_ResultItem/ButtonOk"); }

  void Look(const std::string& name) {
    player.Wait(0.7);
    Shot(name);
  }

  MainSystem& main = MainSystem::Instance();
  Tuto_Manager& tutorial = Tuto_Manager::Instance();
  std::optional<ScriptedServer> server;
};

}  // namespace plumtail
