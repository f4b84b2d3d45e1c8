/*
 * Sets up the home map and decides where the player's cat stands when it is not hiding. OnCreate
 * gathers the nodes and settles which house is in use; OnStart restores the scroll position,
 * places the cat and starts the routines. With the room system the cat sits in HomeCatParent_, a
 * holder that SeatCatHolder puts on a random cat point; without it the cat stands at the touched
 * spot.
 */
#include "home/map/home_manager.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/room_cat_inventory.h"
#include "core/player/room_item_inventory.h"
#include "core/player/tuto_manager.h"
#include "engine/chance.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "home/map/ui_hide_and_seek_cat.h"
#include "home/room/room_view.h"

namespace plumtail {
namespace {

constexpr SettingId kRoomSystemEnable{"room_system_enable"};
constexpr SettingId kMerchantFigure{"lesser_map_spine"};
constexpr SettingId kMailmanFigure{"mailman_map_spine"};
constexpr SettingId kCarpenterFigure{"carpenter_map_spine"};

constexpr float catScaleIndoor = 1.5f;
constexpr float kCatScaleOnSpot = 0.9f;
constexpr float kCatHolderScale = 1.1f;
constexpr IntRange kIdleSeconds{6, 21};

const Row& MyCatRow() { return Db().DB_CatByID[Home_Manager::kMyCatID]; }

}  // namespace

void Home_Manager::OnCreate() {
  MapScroll = Find<ScrollView>("MapScroll");
  HomeCatParent_ = Find("HomeCatParent");
  transformMyCat_ = Find("transformMyCat");
  spineMyCatTown_ = Find<SkeletonView>("spineMyCatTown");
  spineMyCatRoom_ = Find<SkeletonView>("spineMyCatRoom");
  transformFriendCat_ = Find("transformFriendCat");
  hideAndSeekCatFriend_ = transformFriendCat_->Require<UI_HideAndSeekCat>();
  hideAndSeekModePanel_ = Find("hideAndSeekModePanel");
  touchSpots_ = Find("touchSpots")->Children();
  hideAndSeekSpots_ = Find("hideAndSeekSpots")->Children();

  OnTap(*this, "ButtonMyCat", [this] { OnClick_FindCat(); });
  OnTap(*this, "ButtonFriendCat", [this] { OnClick_FindFriendCat(); });
  for (const Ref<Node>& spot : touchSpots_) {
    spot->Find<Button>("TouchArea")->OnTap([this, spot] { OnClick_TouchArea(*spot); });
  }

  isEnableRoomSystem_ = SettingBool(kRoomSystemEnable);
  // OpenHouse works on this node, so the choice has to come first.
  HomeOutside_ = Find(isEnableRoomSystem_ ? "HomeOutsideNew" : "HomeOutsideOld");
  OpenHouse(true);
}

void Home_Manager::OnStart() {
  MapScroll->SetPositionX(MainSystem::Instance().MapScrollPos);
  SetUpFigures();
  AnimateMyCat();
  // Kept before any hiding can move the friend's cat, since EndHiding brings it back here.
  friendCatDisablePos_ = transformFriendCat_->Position();
  hideAndSeekModePanel_->SetActive(false);
  RandomTouchSpot();
  if (Tuto_Manager::Instance().isCompleteTutorialForNewGame) FinishTutorial();
  ResetHomeManager();
  RefreshRoom();
}

// Saved for OnStart, which scrolls back to it when the map next starts.
void Home_Manager::OnDisable() { MainSystem::Instance().MapScrollPos = MapScroll->Position().x; }

void Home_Manager::SetUpFigures() {
  spineMyCatRoom_->SetSkeleton(MainSystem::Instance().RoomCatSpine.Find(MyCatRow()["home_sprite"]));
  spineMyCatRoom_->Play("pang");
  ShowMapFigure(*Find<SkeletonView>("spineLesser"), SettingText(kMerchantFigure));
  ShowMapFigure(*Find<SkeletonView>("spineMailman"), SettingText(kMailmanFigure));
  ShowMapFigure(*Find<SkeletonView>("spineCarpenter"), SettingText(kCarpenterFigure));
  LogInfo("The carpenter's figure is {}", SettingText(kCarpenterFigure));
}

Routine Home_Manager::AnimateMyCat() {
  while (true) {
    ShowMapFigure(*spineMyCatTown_, MyCatRow()["hide_sprite"]);
    co_await Seconds(kIdleSeconds.Draw());
  }
}

void Home_Manager::ResetHomeManager() {
  const MainSystem& main = MainSystem::Instance();
  const SpritePtr frame = main.SpriteTownFrame(main.User.TownFrameID);
  Find<Image>("TownFrameL")->SetSprite(frame);
  Find<Image>("TownFrameR")->SetSprite(frame);
}

void Home_Manager::RefreshRoom() {
  // The holder may sit on furniture that is about to go.
  HomeCatParent_->SetParent(*HomeOutside_);
  // The room has to be built before SeatCatHolder asks for a cat point.
  Find<RoomView>("HouseRoom")->BuildForCats();
  RoomItemInventory::SetScoreTicket();
  SeatCatHolder();
}

void Home_Manager::SeatCatHolder() {
  // Without a cat point the holder stays at the origin of HomeOutside_, where RefreshRoom put it,
  // and unflipped. Position and scale are written either way, so nothing of an earlier seat
  // remains.
  Vec2 position{};
  bool flipped = false;
  if (const Ref<CatPoint> point = RoomCatInventory::GetRandomCatPoint()) {
    const int place = point->GetRandomIndex();
    HomeCatParent_->SetParent(point->Owner());
    position = point->GetPoint(place);
    flipped = point->GetFlip(place);
  }
  HomeCatParent_->SetPosition(position);
  // Mirrors by a negative x: a flipped holder gets (-1.1, 1.1). Together with catScaleIndoor the
  // cat is drawn at 1.5 * 1.1 = 1.65 on its seat.
  HomeCatParent_->scale = kCatHolderScale * Vec2(flipped ? -1 : 1, 1);
}

void Home_Manager::RandomTouchSpot() { OnClick_TouchArea(*RandomElement(touchSpots_)); }

void Home_Manager::OnClick_TouchArea(const Node& area) {
  // A touch on a spot must not pull a hiding cat back.
  if (hideAndSeekMyCat_) return;
  ShowOutdoorLook(false);
  if (isEnableRoomSystem_) {
    transformMyCat_->SetParent(*HomeCatParent_);
    // The holder's origin is the seat, so with the room system the touched area plays no part.
    transformMyCat_->SetPosition({});
    transformMyCat_->scale = Vec2(catScaleIndoor);
  } else {
    transformMyCat_->SetParent(*HomeOutside_);
    transformMyCat_->SetWorldPosition(area.WorldPosition());
    transformMyCat_->scale = Vec2(kCatScaleOnSpot);
  }
}

void Home_Manager::ShowOutdoorLook(bool outdoors) {
  spineMyCatTown_->SetActive(outdoors);
  spineMyCatRoom_->SetActive(!outdoors);
}

void Home_Manager::StartTripCat() { Find("LetsGoOutCat")->SetActive(true); }

void Home_Manager::SetCatActive(bool active) {
  isTraveling_ = !active;
  // Scaled rather than hidden, so that the hint returns with a cat that is still hiding.
  hideAndSeekModePanel_->scale = Vec2(active ? 1 : 0);
  transformMyCat_->SetActive(active);
  // With MyRoomAlwaysShow set, the house stays as it is while the cat comes and goes.
  if (!MainSystem::Instance().MyRoomAlwaysShow) OpenHouse(active);
}

// Shuts the house only when show is false and the cat is away. With the cat at home, either value
// leaves it open.
void Home_Manager::ChangeMyRoomEnableState(bool show) { OpenHouse(show || !isTraveling_); }

void Home_Manager::OpenHouse(bool open) {
  HomeOutside_->SetActive(open);
  Find("ClosedHouse")->SetActive(!open);
}

}  // namespace plumtail
