/*
 * Runs the tutorials step by step. OnStart or one of the public start calls picks a course, which
 * running_ holds; RunStep clears the overlay and hands over to that course's step method. The
 * helpers below show or do one thing and pass on a callback that ends in Advance, which raises the
 * counter and runs the next step. The counters live in Tuto_Manager, except the one for rebuilding
 * windows, which this component holds itself. Helpers that call the server go on only after a good
 * answer; a failed one restarts the client.
 */
#include "social/story/ui_tutorial.h"

#include "base/log.h"
#include "collection/trip/trip_rules.h"
#include "collection/trip/ui_package.h"
#include "collection/trip/ui_package_set_film.h"
#include "collection/trip/ui_trip_ticket_list.h"
#include "core/data/lookups.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "home/hud/ui_main_top.h"
#include "home/map/home_manager.h"
#include "net/calls/ajax_collection_item.h"
#include "net/calls/ajax_trip.h"
#include "social/feed/sns_manager.h"
#include "social/feed/ui_sns_content_slot.h"
#include "social/story/tutorial_overlay.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/views/reward_look.h"

namespace plumtail {
namespace {

constexpr TextId kReceived{"77"};

constexpr char kTargetTag[] = "TutorialTarget";
constexpr double kRetrySeconds = 0.1;
constexpr double kDepartureSeconds = 5;
// Where the map shows the lane that the cat leaves by.
constexpr float kLaneScrollPosition = 0.8f;
// The film tutorial's first step after the cat has left, when the bag is no longer needed.
constexpr int kFilmStepOnTheWay = 20;

// Only logs: an empty target is still returned, so the overlay receives it as it is.
Ref<Node> WarnIfMissing(Ref<Node> target, std::string_view name) {
  if (!target) LogWarning("The tutorial lacks the target \"{}\"", name);
  return target;
}

// Currencies put the count first and other rewards put it last: a count of 3 gives "3 Name" for
// hearts or stars and "Namex3" for the rest.
std::string RewardText(const RewardItem& reward, const RewardLook& look) {
  const bool is_currency =
      reward.RewardType == RewardTypes::HEART || reward.RewardType == RewardTypes::STAR;
  return is_currency ? Format("{0} {1}", reward.ItemCount, look.name)
                     : Format("{0}x{1}", look.name, reward.ItemCount);
}

}  // namespace

void UI_Tutorial::OnCreate() { tutorialPanel_ = Find<TutorialOverlay>("tutorialPanel"); }

// The new-game course comes before the film one: while it is unfinished, this returns without
// looking at the film tutorial.
void UI_Tutorial::OnStart() {
  const Tuto_Manager& progress = Tuto_Manager::Instance();
  // The saved offers may be those of an account that was played here before.
  if (!progress.AreTripTutorialsComplete()) MainSystem::Instance().ResetTicketListData();
  if (!progress.isCompleteTutorialForNewGame) return Start(Course::NewGame);
  if (progress.isTutorialForFilmeIng) StartReCreateWindowTicketAndPackage();
}

void UI_Tutorial::StartTutorialFilm() {
  if (Tuto_Manager::Instance().tutorialStepForFilm == 1) Start(Course::Film);
}

void UI_Tutorial::StartTutorialMyRoom() { Start(Course::MyRoom); }

// Resumes the film tutorial after a start in the middle of it. Below kFilmStepOnTheWay, the
// windows its steps rely on are rebuilt first, so step 19 goes through ReCreateWindow while step
// 20 continues with Film at once.
void UI_Tutorial::StartReCreateWindowTicketAndPackage() {
  if (Tuto_Manager::Instance().tutorialStepForFilm >= kFilmStepOnTheWay) return Start(Course::Film);
  tutorialStepReCreateWindow_ = 1;
  Start(Course::ReCreateWindow);
}

// --- Stepping

void UI_Tutorial::Start(Course course) {
  // Must be set before RunStep, because both the step method and the counter are chosen by it.
  running_ = course;
  tutorialPanel_->SetActive(true);
  RunStep();
}

// Returns a reference so that Advance can raise the stored counter in place. Rebuilding windows
// counts in a member of its own, which leaves the film step untouched until the film course
// resumes.
int& UI_Tutorial::Step() {
  Tuto_Manager& progress = Tuto_Manager::Instance();
  if (running_ == Course::NewGame) return progress.tutorialStepForNewGame;
  if (running_ == Course::Film) return progress.tutorialStepForFilm;
  if (running_ == Course::MyRoom) return progress.tutorialStepForMyRoom;
  return tutorialStepReCreateWindow_;
}

void UI_Tutorial::RunStep() {
  LogInfo("Tutorial {}, step {}", static_cast<int>(running_), Step());
  tutorialPanel_->Clear();
  switch (running_) {
    case Course::NewGame:
      return ShowTutorialNextStep();
    case Course::Film:
      return ShowTutorialFilmNextStep();
    case Course::ReCreateWindow:
      return ReCreateWindowTicketAndPackage();
    case Course::MyRoom:
      return ShowTutorialMyRoomNextStep();
  }
}

void UI_Tutorial::Advance() {
  ++Step();
  RunStep();
}

// Every call of the result moves on one step, so a step should hand it to one thing only; two
// would skip a step.
Callback<> UI_Tutorial::ThenAdvance() {
  return Guard([this] { Advance(); });
}

// --- Showing

void UI_Tutorial::Say(std::string_view key) {
  tutorialPanel_->TutorialDialogue(key, ThenAdvance());
}

void UI_Tutorial::PlayStory(const std::string& key) {
  Ui().OpenNovel("tutorial_novel", key, /*isAdBanner=*/false, ThenAdvance());
}

void UI_Tutorial::Focus(std::string_view name) {
  tutorialPanel_->ShowFocus(WarnIfMissing(FindInScene(name), name), ThenAdvance());
}

void UI_Tutorial::FocusTagged() {
  tutorialPanel_->ShowFocus(WarnIfMissing(FindTagged(kTargetTag), kTargetTag), ThenAdvance());
}

// The name is taken by value because the coroutine outlives the caller's expression, where a view
// could dangle. It looks again every 0.1 seconds without a limit, so the tutorial stays on this
// step until the node exists.
Routine UI_Tutorial::FocusOnceThere(std::string name) {
  while (!FindInScene(name)) co_await Seconds(kRetrySeconds);
  Focus(name);
}

// Takes no callback, so a step that uses it needs something else to advance it.
void UI_Tutorial::Mark(std::string_view name) {
  tutorialPanel_->ShowMarker(WarnIfMissing(FindInScene(name), name));
}

// --- Doing

void UI_Tutorial::GiveReward(int32_t id, RewardItem reward) {
  // The cover stays up until OnCompleteCollectionReward takes it down after a good answer.
  Ui().ShowLoading(true);
  Ajax_CollectionItem::OpenCollectionReward(
      id, reward.RewardType, reward.ItemId, reward.ItemCount,
      Guard([this](bool ok, const RewardItem& given) { OnCompleteCollectionReward(ok, given); }));
}

void UI_Tutorial::OnCompleteCollectionReward(bool ok, const RewardItem& rewardItem) {
  if (!ok) return RestartClient();
  Ui().ShowLoading(false);
  UI_Main_Top::Refresh();
  PlaySE("get_item");
  // The text and icon follow the reward in the answer, not the one asked for. If it has no look,
  // the dialog still opens, with an empty name, no icon and no rare effect, so that the tutorial
  // can go on.
  const auto look = RewardLook::Of(rewardItem.RewardType, rewardItem.ItemId);
  Ui().OpenResultItem(Text(kReceived, look ? RewardText(rewardItem, *look) : ""),
                      look ? look->icon : nullptr, look && look->is_rare, ThenAdvance());
}

void UI_Tutorial::TakePicture(PictureData picture) {
  picture.PictureFileName = Format("{0}.jpg", ToDateTime2String(Now()));
  picture.isTutorial = true;
  // Stored before the window opens, since OpenPicture is given only the callback and not the
  // picture.
  MainSystem::Instance().RewardPictureList = std::move(picture);
  Ui().OpenPicture(ThenAdvance());
}

// Confirms the bag on the player's behalf, so both the bag window and the home scene must exist
// here. The next step waits out kDepartureSeconds, counted from this call.
void UI_Tutorial::SetOff() {
  FindInScene<UI_Package>()->OnClick_Confirm();
  Home_Manager& home = *FindInScene<Home_Manager>();
  home.MapScroll->SetPositionX(kLaneScrollPosition);
  home.StartTripCat();
  home.SetCatActive(false);
  After(kDepartureSeconds, ThenAdvance());
}

void UI_Tutorial::ReturnEarly(int stars) {
  // The answer below closes the ticket list, so one has to be open by then.
  if (!FindInScene<UI_Trip_TicketList>()) Ui().OpenTicketList();
  Ajax_Trip::CompleteTrip(stars, Guard([this](bool ok) {
                            if (!ok) return RestartClient();
                            MarkTripReturned();
                            UI_Main_Top::Refresh();
                            FindInScene<UI_Trip_TicketList>()->OnClick_Close();
                            Advance();
                          }));
}

void UI_Tutorial::CollectHeart(const std::string& postID) {
  const Ref<SNS_Manager> feed = FindInScene<SNS_Manager>();
  const Ref<UI_SNS_ContentSlot> tile = feed->FindTile(postID);
  // Without a tile for this post there is no heart to collect, and the step is passed over instead
  // of holding up the tutorial.
  if (!tile) return Advance();
  Ui().ShowLoading(true);
  // The heart's position is read now, before the request goes out, so the flight does not depend
  // on what the tile looks like when the answer arrives.
  tile->GetExpectedHeart(Guard([this, feed, heart = tile->ImageHeart->WorldCenter()](bool ok) {
    if (!ok) return RestartClient();
    Ui().ShowLoading(false);
    PlaySE("get_heart");
    UI_Main_Top::Refresh();
    UI_Main_Top::FlyHearts(heart);
    feed->InitSNSPanel();
    Advance();
  }));
}

void UI_Tutorial::BuyFilm(int hearts) {
  Ui().ShowLoading(true);
  FindInScene<UI_Package_SetFilm>()->setFilmPanel->SetActive(false);
  Ajax_Trip::UpdatePackageFilm(FilmTypes::FILM_2, hearts, Guard([this](bool ok) {
                                 if (!ok) return RestartClient();
                                 Ui().ShowLoading(false);
                                 // The local bag gets the film only once the server has accepted
                                 // the purchase, and before the slot is set again.
                                 MainSystem::Instance().TripPackage.Film2 = true;
                                 UI_Main_Top::Refresh();
                                 FindInScene<UI_Package>()->SetFilmSlot();
                                 Advance();
                               }));
}

}  // namespace plumtail
