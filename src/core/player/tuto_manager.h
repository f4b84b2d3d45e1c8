#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plumtail {

// Where the player stands in the three tutorials. Nothing of it is stored: InitTutorial works it
// out from the rewards that the tutorials open, their posts and the trip.
class Tuto_Manager {
 public:
  static Tuto_Manager& Instance();

  Tuto_Manager(const Tuto_Manager&) = delete;
  Tuto_Manager& operator=(const Tuto_Manager&) = delete;

  bool isCompleteTutorialForNewGame = false;
  int tutorialStepForNewGame = 0;
  // The ticket's hearts, the early return's stars, and the end.
  static constexpr std::array<int32_t, 3> CollectionRewardIDTutorial1{1000, 1001, 1002};
  // The home picture and the first trip's.
  static inline const std::array<std::string, 2> SNSContentIDTutorial1{"20190101000000100",
                                                                       "20190101000000200"};
  static constexpr std::array<int32_t, 2> ReplyIDForTutorial1{100101112, 100101113};

  bool isCompleteTutorialForFilm = false;
  bool isTutorialForFilmeIng = false;
  int tutorialStepForFilm = 0;
  // The film's hearts, two items, the ticket's hearts, the early return's stars, and the end.
  static constexpr std::array<int32_t, 6> CollectionRewardIDTutorialFilm{1003, 1004, 1005,
                                                                         1006, 1007, 1008};
  static inline const std::array<std::string, 2> SNSContentIDTutorial2{"20190101000000300",
                                                                       "20190101000000400"};

  bool isCompleteTutorialForMyRoom = false;
  bool isTutorialForMyRoomIng = false;
  int tutorialStepForMyRoom = 0;
  static constexpr std::array<int32_t, 1> CollectionRewardIDTutorialMyRoom{1009};

  // Most of the game opens after these two, and the tickets change to the real ones.
  bool AreTripTutorialsComplete() const {
    return isCompleteTutorialForNewGame && isCompleteTutorialForFilm;
  }

  // Whether a tutorial starts and ends the trips, and hands out their pictures, itself.
  bool IsLeadingTrips() const { return !isCompleteTutorialForNewGame || isTutorialForFilmeIng; }

  // Once the login's answers are in.
  void InitTutorial();
  void CheckTutorialStepForNewGame();
  void CheckTutorialStepForFilm();
  void CheckTutorialStepForMyRoom();

 private:
  Tuto_Manager() = default;
};

}  // namespace plumtail
