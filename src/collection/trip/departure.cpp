/*
 * Takes the player from a planned trip to the cat being on its way. SeeCatOff plays the farewell
 * first and passes SetOff as its completion, so the travelling routines start only after the
 * player has closed it. While the trip tutorials are incomplete, the farewell is skipped and
 * SetOff runs at once. SetOff also opens the panel that tells how much time comfort saved.
 */
#include "collection/trip/departure.h"

#include "collection/book/ui_extention_picture.h"
#include "collection/trip/game_manager.h"
#include "collection/trip/trip_rules.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "ui/interface_manager.h"
#include "ui/nickname.h"

namespace plumtail {
namespace {

constexpr TextId kFarewellLight{"213"};
constexpr TextId kFarewellPacked{"214"};
constexpr TextId kComfortSaves{"276"};

void SetOff(int comfort_bonus) {
  if (comfort_bonus > 0) {
    Instantiate<UI_TripComfort>("sortenTimeByComportPanel")->ShowComfort(comfort_bonus);
  }
  UI_Main_Top::Refresh();
  if (const auto offer = FindInScene<UI_ExtentionPicture>()) offer->CheckExtentionPicture();

  const Ref<Game_Manager> theGameManager = FindInScene<Game_Manager>();
  // The top bar and the picture offer are brought up to date in any case. The trip itself is not
  // started here while the tutorial leads trips, or when the scene has no Game_Manager.
  if (!theGameManager || Tuto_Manager::Instance().IsLeadingTrips()) return;
  theGameManager->StartTravelingCoroutine();
  theGameManager->StartTripCat();
}

}  // namespace

void SeeCatOff(const TripPlan& plan) {
  // The bonus is copied because the callback may run long after the plan passed by reference is
  // gone.
  const auto set_off = [bonus = plan.sortenTimeByComfort] { SetOff(bonus); };
  if (!Tuto_Manager::Instance().AreTripTutorialsComplete()) return set_off();
  Ui().ShowFX_StartTrip(plan.used_items, set_off);
}

void Interface_Manager::ShowFX_StartTrip(const std::vector<std::string>& itemIDs, Callback<> done) {
  Instantiate<UI_FxStartTrip>("Fx_StartTrip")->ShowFx(itemIDs, std::move(done), LockBackKey());
}

void UI_FxStartTrip::OnCreate() {
  OnTap(*this, "ButtonFarewell", [this] { OnClick_Close(); });
  // Until the animation reports its end, taps on the farewell button do nothing.
  Handle("OnCompletePlayAnimation", [this] { isCompletFx_ = true; });
}

void UI_FxStartTrip::ShowFx(const std::vector<std::string>& itemIDs, Callback<> resultHandler,
                            Callback<> resultHandlerInterfaceManager) {
  resultHandler_ = std::move(resultHandler);
  resultHandlerInterfaceManager_ = std::move(resultHandlerInterfaceManager);
  Find<Label>("catName")->SetText(ShownNickname());
  Find<Label>("catTalk")->SetText(Text(itemIDs.empty() ? kFarewellLight : kFarewellPacked));
  Find(itemIDs.empty() ? "catSpriteLight" : "catSpritePacked")->SetActive(true);
  ShowItems(itemIDs);
}

void UI_FxStartTrip::ShowItems(const std::vector<std::string>& itemIDs) {
  // One iterator runs through all the lines, so each line goes on where the last one stopped. With
  // two slots a line and three ids, the first line fills, the second shows one slot and a third is
  // hidden. Ids beyond the last slot are not shown.
  auto id = itemIDs.begin();
  for (const Ref<Node>& line : Find("Items")->Children()) {
    line->SetActive(id != itemIDs.end());
    for (const Ref<Node>& itemSlot : line->Children()) {
      // The iterator moves on even if the id is unknown, which leaves that slot hidden and gives
      // the next id to the next slot.
      const Row* item = id == itemIDs.end() ? nullptr : Db().DB_ItemByID.Find(*id++);
      itemSlot->SetActive(item != nullptr);
      if (!item) continue;
      itemSlot->Find<Label>("itemName")->SetText((*item)["name"]);
      itemSlot->Find<Image>("itemIcon")
          ->SetSprite(MainSystem::Instance().SpriteIcons((*item)["sprite"]));
    }
  }
}

void UI_FxStartTrip::OnClick_Close() {
  // Clearing the flag while testing it lets only the first tap through, so the handlers cannot run
  // twice.
  if (!std::exchange(isCompletFx_, false)) return;
  PlaySE("touch");
  Destroy();
  // The trip is set off first, and the back key's handler runs after it.
  Call(resultHandler_);
  Call(resultHandlerInterfaceManager_);
}

void UI_TripComfort::OnCreate() {
  OnTap(*this, "ButtonOk", [this] {
    PlaySE("touch");
    Destroy();
  });
}

void UI_TripComfort::ShowComfort(int bonusSeconds) {
  PlaySE("open");
  const TimeSpan bonus = TimeSpan::FromSeconds(bonusSeconds);
  // Below zero when the player lingered over the farewell for longer than the trip takes.
  const TimeSpan left = MainSystem::Instance().TravelingData.TripFinishTime - Now();
  // The finish time already has the bonus taken off, so adding it back gives the time without
  // comfort: 50 minutes left and a bonus of 10 are shown as 60 cut to 50.
  Find<Label>("TextDialogue")
      ->SetText(Text(kComfortSaves, LeftTime(bonus), ClockTime(left + bonus), ClockTime(left)));
}

}  // namespace plumtail
