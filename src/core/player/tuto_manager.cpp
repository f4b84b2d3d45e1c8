/*
 * Works out the current step of each tutorial from opened rewards, registered posts, the picture
 * total and the trip. NewGameStep and FilmStep test the signs of late progress before those of
 * early progress, and the first match wins, so the order of their tests matters. A step is worked
 * out only while its tutorial is incomplete; afterwards the field keeps its last value. The
 * completion flags set here also decide which ticket table the trip code draws from.
 */
#include "core/player/tuto_manager.h"

#include "core/main_system.h"

namespace plumtail {
namespace {

constexpr std::string_view kFilmTicket = "2";
// Two from the first tutorial and two from the second.
constexpr int32_t kPicturesOfBothTutorials = 4;

bool IsOpened(int32_t reward) { return MainSystem::Instance().GetCollectionReward(reward); }

// A post is registered before its picture is acquired, and the game may have ended in between.
bool IsHalfTaken(const std::string& id) {
  const SNSContentInfo* post = FindPost(id);
  // A post numbered 2 is half taken while the total is 1, and no longer once the total reaches 2.
  return post && MainSystem::Instance().User.PictureTotalCount < post->PostNo;
}

int NewGameStep() {
  const auto& [home_post, trip_post] = Tuto_Manager::SNSContentIDTutorial1;
  const auto& [ticket_hearts, return_stars, end] = Tuto_Manager::CollectionRewardIDTutorial1;
  const ResultTravelingData& trip = MainSystem::Instance().TravelingData;
  const bool has_travelled = !trip.TripID.empty() && trip.TripID != "0";

  // These two tests come first because a half-taken post can already be found, and the tests below
  // would take it for a finished one: the trip's post would give 19 instead of 18.
  if (IsHalfTaken(home_post)) return 2;
  if (IsHalfTaken(trip_post)) return 18;
  if (const SNSContentInfo* post = FindPost(trip_post)) return post->GetHeartCount > 0 ? 25 : 19;
  if (has_travelled && trip.isCompleteNow) return 18;
  if (IsOpened(return_stars)) return 14;
  if (has_travelled) return 12;
  if (IsOpened(ticket_hearts)) return 8;
  return FindPost(home_post) ? 3 : 1;
}

int FilmStep() {
  const auto& [first_post, second_post] = Tuto_Manager::SNSContentIDTutorial2;
  const auto& [film_hearts, first_item, second_item, ticket_hearts, return_stars, end] =
      Tuto_Manager::CollectionRewardIDTutorialFilm;
  const MainSystem& main = MainSystem::Instance();
  const bool is_film_trip = main.TravelingData.TripID == kFilmTicket;

  if (IsHalfTaken(first_post)) return 26;
  if (IsHalfTaken(second_post)) return 27;
  if (IsOpened(return_stars)) {
    // Either sign is enough for step 28: the second post itself, or a total of four pictures. The
    // first post is asked for only after that, since it also exists by then.
    if (FindPost(second_post) || main.User.PictureTotalCount >= kPicturesOfBothTutorials) return 28;
    if (FindPost(first_post)) return 27;
    return is_film_trip && main.TravelingData.isCompleteNow ? 26 : 22;
  }
  if (is_film_trip) return 20;
  if (IsOpened(ticket_hearts)) return 18;
  if (IsOpened(second_item)) return 13;
  if (IsOpened(first_item)) return 12;
  if (IsOpened(film_hearts)) return main.TripPackage.Film2 ? 10 : 8;
  return 1;
}

}  // namespace

Tuto_Manager& Tuto_Manager::Instance() {
  static Tuto_Manager instance;
  return instance;
}

void Tuto_Manager::InitTutorial() {
  isTutorialForMyRoomIng = false;
  CheckTutorialStepForNewGame();
  CheckTutorialStepForFilm();
  CheckTutorialStepForMyRoom();
}

void Tuto_Manager::CheckTutorialStepForNewGame() {
  isCompleteTutorialForNewGame = IsOpened(CollectionRewardIDTutorial1.back());
  if (!isCompleteTutorialForNewGame) tutorialStepForNewGame = NewGameStep();
}

void Tuto_Manager::CheckTutorialStepForFilm() {
  isCompleteTutorialForFilm = IsOpened(CollectionRewardIDTutorialFilm.back());
  // At step 1 isTutorialForFilmeIng stays false, so IsLeadingTrips is also false there once the
  // new game's tutorial is complete.
  if (!isCompleteTutorialForFilm) tutorialStepForFilm = FilmStep();
  // At its first step it waits for the trip bag to start it.
  isTutorialForFilmeIng = !isCompleteTutorialForFilm && tutorialStepForFilm > 1;
}

void Tuto_Manager::CheckTutorialStepForMyRoom() {
  isCompleteTutorialForMyRoom = IsOpened(CollectionRewardIDTutorialMyRoom.back());
  // This tutorial has no steps to resume at, so it starts from 1 again until its reward is opened.
  if (!isCompleteTutorialForMyRoom) tutorialStepForMyRoom = 1;
}

}  // namespace plumtail
