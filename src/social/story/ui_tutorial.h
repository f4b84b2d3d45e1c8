#pragma once

#include <string>
#include <string_view>

#include "core/player/trip.h"
#include "engine/scene/component.h"
#include "schema/records.h"

namespace plumtail {

class TutorialOverlay;

// Plays the three tutorials by driving the real screens. Each is a row of numbered steps, in
// tutorial_steps.cpp; the current numbers are Tuto_Manager's, which works them out again at every
// login. A step shows or does one thing, and the next begins when that is over.
class UI_Tutorial final : public Component {
 public:
  // For the trip bag. It does nothing once that tutorial is under way.
  void StartTutorialFilm();
  // For the room editor.
  void StartTutorialMyRoom();

 private:
  enum class Course { NewGame, Film, ReCreateWindow, MyRoom };

  void OnCreate() override;
  void OnStart() override;

  void Start(Course course);
  void StartReCreateWindowTicketAndPackage();
  int& Step();
  void RunStep();
  void Advance();
  Callback<> ThenAdvance();

  void ShowTutorialNextStep();
  void ShowTutorialFilmNextStep();
  void ReCreateWindowTicketAndPackage();
  void ShowTutorialMyRoomNextStep();

  // --- What steps are made of. Each goes on to the next step by itself.

  void Say(std::string_view key);
  void PlayStory(const std::string& key);
  void Focus(std::string_view name);
  void FocusTagged();
  // For a node of a window that may still be on its way.
  Routine FocusOnceThere(std::string name);
  void GiveReward(int32_t id, RewardItem reward);
  void OnCompleteCollectionReward(bool ok, const RewardItem& rewardItem);
  void TakePicture(PictureData picture);
  void SetOff();
  void ReturnEarly(int stars);
  void CollectHeart(const std::string& postID);
  void BuyFilm(int hearts);

  void Mark(std::string_view name);
  void FinishNewGame();
  void FinishFilm();
  void FinishMyRoom();

  Ref<TutorialOverlay> tutorialPanel_;
  Course running_ = Course::NewGame;
  int tutorialStepReCreateWindow_ = 0;
};

}  // namespace plumtail
