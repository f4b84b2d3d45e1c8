/*
 * Drives the home scene with two polling loops that hand over to each other through the trip's
 * isEnd flag. TripLoop opens pictures as they fall due and finishes through ReturnItemInPackage
 * and OnCompleteTrip, which start HomeWait; HomeWait runs until isEnd is false again. Both loops
 * do nothing while an interface is on screen. Pictures from either loop go through HandOut, which
 * leaves them in RewardPictureList for the picture window.
 */
#include "collection/trip/game_manager.h"

#include "app/rate_my_app_manager.h"
#include "base/text.h"
#include "collection/book/ui_extention_picture.h"
#include "collection/trip/trip_rules.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/generate_picture_list.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "core/time_sys.h"
#include "engine/scene/stage.h"
#include "home/carpenter/carpenter_manager.h"
#include "home/hud/ui_main_button.h"
#include "home/hud/ui_main_top.h"
#include "home/map/birds.h"
#include "home/map/day_and_night_manager.h"
#include "home/map/home_manager.h"
#include "net/calls/ajax_time.h"
#include "net/gateway/http_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kHomePicturePool{"take_home_pic_key"};
constexpr SettingId kSecondsBeforeOffer{"extention_showtime"};

constexpr double kTripTickSeconds = 0.5;
constexpr double kHomeTickSeconds = 1;

ResultTravelingData& Trip() { return MainSystem::Instance().TravelingData; }

// That tutorial hands out its trip's pictures, and ends the trip, itself. A loop started by a home
// start during it would hand out the same pictures again, and each would be taken twice.
bool IsFilmTutorialRunning() { return Tuto_Manager::Instance().isTutorialForFilmeIng; }

// Stores the picture before the window opens. As long as RewardPictureList is filled,
// OpenDuePicture hands out nothing more.
void HandOut(PictureData picture, Callback<> done) {
  picture.ContentID = NewPostId();
  picture.PictureFileName = Format("{0}.jpg", picture.ContentID);
  MainSystem::Instance().RewardPictureList = std::move(picture);
  Ui().OpenPicture(std::move(done));
}

void OpenHomePicture(Callback<> done = {}) {
  // A picture at home uses up no items; "0" is the id that stands for no item, as in the trip's
  // own pictures.
  HandOut({.PictureSaveID = GeneratePictureList().GetPictureList(SettingText(kHomePicturePool)),
           .isHomePicture = true,
           .RemoveItemIDs = {"0", "0"}},
          std::move(done));
}

// Opens at most one picture per call, the earliest that is due and untaken, and tells whether it
// did. The taken flag is not set here, so the check on RewardPictureList is what keeps the next
// tick from opening the same picture again.
bool OpenDuePicture() {
  if (MainSystem::Instance().RewardPictureList) return false;
  const ResultTravelingData& trip = Trip();
  for (int i = 0; i < std::ssize(trip.SendPictureID); ++i) {
    // The times ascend, so the first one still ahead ends the search. With pictures due at minutes
    // 10, 25 and 40 and the first one taken, minute 26 opens index 1. After an early return
    // isCompleteNow makes the times irrelevant.
    if (Now() < trip.TripPictureTime[i] && !trip.isCompleteNow) break;
    if (trip.TakePictureState[i]) continue;
    HandOut({.PictureIndex = i,
             .PictureSaveID = trip.SendPictureID[i],
             .RemoveItemIDs = Split(trip.RemovePictureItems[i], ',')},
            {});
    return true;
  }
  return false;
}

void AnnounceDueOffer() {
  const auto offer = FindInScene<UI_ExtentionPicture>();
  if (offer && offer->isFxExtentionPicture &&
      (Now() - Trip().TripStartTime).TotalSeconds() > SettingInt(kSecondsBeforeOffer)) {
    offer->ShowExtentionPictureFX();
  }
}

// HomeWaitStartTime is the moment from which a picture is due. While the feed is full the wait is
// refreshed on each tick instead of being checked.
void TickHome() {
  MainSystem& main = MainSystem::Instance();
  if (Ui().isInterfaceOnScreen() || main.isNowRunEvent) return;
  if (!main.HasFeedRoom()) {
    main.RefrashHomePictureWait();
  } else if (Now() >= main.HomeWaitStartTime) {
    OpenHomePicture();
  }
}

void CheckDailyRewardButton() {
  if (const auto buttons = FindInScene<UI_Main_Button>()) buttons->CheckDailyRewardButton();
}

}  // namespace

void Game_Manager::OnCreate() {
  theHomeManager_ = Owner().Require<Home_Manager>();
  theDay_ = Owner().Require<DayAndNight_Manager>();
  for (const Ref<Node>& group : Find("birdLayer")->Children()) {
    if (const auto birds = group->Get<Birds_EatGroup>()) birdGroups_.push_back(birds);
  }
  Handle("AllBirdTouched", [this] { AllBirdTouched(); });
}

void Game_Manager::OnStart() {
  // The day is initialised first, because the birds below are set up from isDay.
  theDay_->InitDayAndNight(Guard([this] { AllBirdTouchedChangeTimeline(); }));
  for (const auto& birds : birdGroups_) birds->InitBirds(theDay_->isDay);
  Ui().ShowLoading(false);
  UI_Main_Top::Refresh();
  theDay_->FlowTime();
  // Otherwise both loops stay idle until FinishTutorial is called from outside.
  if (Tuto_Manager::Instance().isCompleteTutorialForNewGame) FinishTutorial();
}

void Game_Manager::FinishTutorial() {
  MainSystem& main = MainSystem::Instance();
  if (Trip().isEnd) {
    // A wait that can be loaded is kept, so a restart does not begin it anew.
    if (!main.LoadHomePictureWait()) main.RefrashHomePictureWait();
    FinishTravelingCoroutine();
  } else {
    StartTravelingCoroutine();
  }
  CheckGameValueOnServer();
}

void Game_Manager::StartTravelingCoroutine() {
  theHomeManager_->SetCatActive(false);
  // Cleared before the loop starts. TickTrip can return without touching the flag, and a true left
  // over from the last trip would then end the new one after its first tick.
  isStopTraveling_ = false;
  trip_loop_.Stop();
  trip_loop_ = TripLoop();
}

// Expects isEnd to be set already, since HomeWait leaves at its first check otherwise.
void Game_Manager::FinishTravelingCoroutine() {
  theHomeManager_->SetCatActive(true);
  home_wait_.Stop();
  home_wait_ = HomeWait();
}

void Game_Manager::StartTripCat() { theHomeManager_->StartTripCat(); }

Routine Game_Manager::TripLoop() {
  // Ticks once before the first wait, so a picture that fell due while the game was closed need
  // not wait for the interval.
  for (TickTrip(); !isStopTraveling_; TickTrip()) co_await Seconds(kTripTickSeconds);
  ReturnItemInPackage();
}

void Game_Manager::TickTrip() {
  // This return leaves isStopTraveling_ as it was, so the trip cannot end underneath an open
  // window.
  if (IsFilmTutorialRunning() || Ui().isInterfaceOnScreen()) return;
  // A tutorial may have ended the trip with a picture untaken, which it then hands out itself: the
  // loop would take that picture a second time.
  if (!Trip().isEnd && OpenDuePicture()) return;
  // Counts pictures taken, not pictures shown: with PictureCount 3, the loop goes on at 2 taken
  // and ends at 3.
  isStopTraveling_ = Trip().isEnd || Trip().TakePictureCount >= Trip().PictureCount;
  if (!isStopTraveling_) AnnounceDueOffer();
}

void Game_Manager::ReturnItemInPackage() {
  Trip().isEnd = true;
  // An owed picture comes first, and the rest of the homecoming waits for its handler. Without
  // one, a fresh wait is set before HomeWait begins to read it.
  if (IsHomePictureOwed()) return OpenHomePicture(Guard([this] { OnCompleteTrip(); }));
  MainSystem::Instance().RefrashHomePictureWait();
  OnCompleteTrip();
}

void Game_Manager::OnCompleteTrip() {
  if (const auto offer = FindInScene<UI_ExtentionPicture>()) offer->DestroyExtentionPicture();
  RateMyAppManager::Instance().CheckRateApp();
  FinishTravelingCoroutine();
  if (const auto buttons = FindInScene<UI_Main_Button>()) buttons->CheckTutorialFinish();
  if (const auto carpenter = FindInScene<Carpenter_Manager>()) carpenter->FinishTutorial();
}

Routine Game_Manager::HomeWait() {
  // A new trip makes isEnd false and the loop ends by itself, which is why StartTravelingCoroutine
  // does not stop it.
  while (Trip().isEnd) {
    TickHome();
    co_await Seconds(kHomeTickSeconds);
  }
}

void Game_Manager::CheckGameValueOnServer() {
  // A restart has dropped the gateway, and loads all of this again.
  if (!HttpManager::IsReady()) return;
  // Mail comes first, then the daily counters. If the stored day is today's, they are not
  // requested again. The reward button is checked whether or not that request succeeds.
  Ui().CheckMail(Guard([] {
    if (Now().ToString("yyyyMMdd") == Load::LoadString("ToDayDatetime")) {
      return CheckDailyRewardButton();
    }
    Ajax_Time::GetUserDailyData([](bool) { CheckDailyRewardButton(); });
  }));
}

void Game_Manager::ResetGameScene() {
  for (const auto& birds : birdGroups_) birds->ResetBirds(theDay_->isDay);
}

void Game_Manager::AllBirdTouched() {
  for (const auto& birds : birdGroups_) birds->OnClick_Birds();
}

void Game_Manager::AllBirdTouchedChangeTimeline() {
  for (const auto& birds : birdGroups_) birds->OnClick_Birds_NoSound();
}

}  // namespace plumtail
