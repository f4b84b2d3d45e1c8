/*
 * Brings the carpenter onto the home map once the player qualifies, and switches his present
 * bubble between hidden and shown. FinishTutorial fills the bubble and activates him, then
 * RestartCarpenterPresent hides the bubble and starts AwaitPresent, which polls until the present
 * is due and shows it. A tap on the bubble takes the present and then runs the same restart.
 */
#include "home/carpenter/carpenter_manager.h"

#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/carpenter/carpenter_offers.h"
#include "home/room/image_loader.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kEnabled{"carpenter_enable"};
constexpr SettingId kGreetingEvent{"carpenter_event_id"};

constexpr float kLightScale = 1.25f;

bool HasMovedIn() {
  return Tuto_Manager::Instance().AreTripTutorialsComplete() && SettingBool(kEnabled) &&
         ConditionManager::IsRoomUnlocked();
}

}  // namespace

void Carpenter_Manager::OnCreate() {
  carpenterOnMap_ = Find("carpenterOnMap");
  carpenterItemSlot_ = Find("carpenterItemSlot");
  OnTap(*this, "buttonCarpenter", [this] { OnClick_OpenCarpenter(); });
  OnTap(*this, "carpenterItemSlot", [this] { OnClick_GetItem(); });
}

void Carpenter_Manager::OnEnable() {
  // Hiding the map ends the wait.
  if (carpenterOnMap_->IsActive()) RestartCarpenterPresent();
}

void Carpenter_Manager::FinishTutorial() {
  // Nothing changes while a condition is unmet, so a later call can still bring him in.
  if (!HasMovedIn()) return;
  const CarpenterPresent present;
  ImageLoader::GetIcon(*Find<Image>("itemIcon"), present.piece.IconName);
  Find<Label>("itemCount")->SetText(present.CountText());
  // He must be active before the restart below, which starts the wait only for an active
  // carpenter.
  carpenterOnMap_->SetActive(true);
  Find("carpenterLight")->scale = Vec2(kLightScale);
  RestartCarpenterPresent();
}

void Carpenter_Manager::RestartCarpenterPresent() {
  carpenterItemSlot_->SetActive(false);
  // Ends a wait that is still running, so repeated restarts leave one AwaitPresent loop instead of
  // several.
  StopRoutines();
  // The room editor opens his shop even when he is not on the map.
  if (carpenterOnMap_->IsActive()) AwaitPresent();
}

Routine Carpenter_Manager::AwaitPresent() {
  while (!CarpenterPresent::IsDue()) co_await Seconds(1);
  carpenterItemSlot_->SetActive(true);
}

void Carpenter_Manager::OnClick_OpenCarpenter() {
  // When EventInven does not report the event as enabled, the novel plays first and its callback
  // opens the shop.
  if (MainSystem::Instance().EventInven.IsEnable(SettingInt(kGreetingEvent))) {
    return Ui().OpenCarpenter();
  }
  Ui().OpenNovel(SettingText(kGreetingEvent), /*isAdBanner=*/false, /*isReplay=*/false,
                 /*isSkip=*/false, Guard([] { Ui().OpenCarpenter(); }));
}

void Carpenter_Manager::OnClick_GetItem() {
  CarpenterPresent().Take(Guard([this] { RestartCarpenterPresent(); }));
}

}  // namespace plumtail
