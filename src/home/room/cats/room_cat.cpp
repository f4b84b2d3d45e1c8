/*
 * Moves a cat between seats, by random choice or by hand, and times its heart. Dragging goes
 * through PickUp, which frees the seat, Carry, which follows the pointer, and MoveCatPoint, which
 * sends the cat walking to the nearest seat. currentPoint_ and place_ name the goal from HeadFor
 * on, but the seat's Cat is set only in SitDown. Init has to come first, since it supplies the
 * look, the callbacks and the layer for dragging.
 */
#include "home/room/cats/room_cat.h"

#include <algorithm>
#include <cmath>

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/clock.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drag_area.h"
#include "home/room/image_loader.h"

namespace plumtail {
namespace {

constexpr float kUnitsPerSecond = 500;
constexpr float kBounceScale = 70.f / 60;
constexpr float kBounceSeconds = 0.3f;

}  // namespace

void RoomCat::OnCreate() {
  Skeleton_ = Find<SkeletonView>("Skeleton");
  OnTap(*this, "Look", [this] { OnClick_Cat(); });
  OnTap(*this, "Heart", [this] { OnClick_Heart(); });
  DragArea& drags = *Find<DragArea>("Look");
  drags.on_start = [this](Vec2) { PickUp(); };
  drags.on_drag = [this](Vec2 pointer) { Carry(pointer); };
  drags.on_end = [this] { MoveCatPoint(); };
}

void RoomCat::Init(int id, Callback<RoomCat&> onOnClickEvent, Callback<RoomCat&> onOnClickHeart,
                   Node& frontParent) {
  Id = id;
  onOnClickEvent_ = std::move(onOnClickEvent);
  onOnClickHeart_ = std::move(onOnClickHeart);
  frontParent_ = frontParent;
  const std::string& look = Db().DB_CatByID[id]["home_sprite"];
  Owner().name = look;
  Skeleton_->SetSkeleton(MainSystem::Instance().RoomCatSpine.Find(look));
  ImageLoader::MatchRectTransformWithBounds(*Skeleton_);
  MoveRandomCatPoint();
}

// Hidden half-way, it would stand in the air when it is shown again.
void RoomCat::OnDisable() {
  if (is_walking_ && currentPoint_ && !Owner().IsDestroyed()) SitDown();
}

void RoomCat::Leave() {
  FreePoint();
  Destroy();
}

void RoomCat::MoveRandomCatPoint() {
  currentPoint_ = nullptr;
  const Ref<CatPoint> point = RoomCatInventory::GetRandomCatPoint();
  if (!point) return;
  HeadFor(*point, point->GetRandomIndex());
  SitDown();
}

void RoomCat::PickUp() {
  if (!currentPoint_) return;
  FreePoint();
  Owner().SetParent(*frontParent_);
}

void RoomCat::Carry(Vec2 pointer) {
  Owner().SetWorldPosition(pointer);
  Skeleton_->Play("pang");
  moving_.Stop();
  is_walking_ = false;
}

void RoomCat::MoveCatPoint() {
  int place = 0;
  const Ref<CatPoint> point = RoomCatInventory::GetNearestCatPoint(Owner().WorldPosition(), place);
  if (!point) return;
  HeadFor(*point, place);
  moving_ = Walk();
}

// Changing the parent changes what a local position means, so the world position is saved and put
// back: the cat stays where it is on the screen, while Walk can then work in the point's own
// space.
void RoomCat::HeadFor(CatPoint& point, int place) {
  currentPoint_ = point;
  place_ = place;
  const Vec2 here = Owner().WorldPosition();
  Owner().SetParent(point.Owner());
  Owner().SetWorldPosition(here);
  Owner().scale = {point.GetFlip(place) ? -1 : 1, 1};
}

Routine RoomCat::Walk() {
  is_walking_ = true;
  while (true) {
    const Vec2 way = currentPoint_->GetPoint(place_) - Owner().Position();
    const float step = kUnitsPerSecond * Clock::Get().FrameSeconds();
    // The test comes before the step, so a zero vector is never normalized and the cat never
    // overshoots. At 60 frames a second a step is about 8.3 units: 20 units become 11.7, then 3.3,
    // and SitDown covers the rest.
    if (glm::length(way) <= step) break;
    Owner().SetPosition(Owner().Position() + glm::normalize(way) * step);
    co_await NextFrame();
  }
  SitDown();
}

void RoomCat::SitDown() {
  is_walking_ = false;
  Owner().SetPosition(currentPoint_->GetPoint(place_));
  currentPoint_->Cat = *this;
  Skeleton_->Play(currentPoint_->GetAnimationName(place_));
}

void RoomCat::FreePoint() {
  is_walking_ = false;
  const Ref<CatPoint> point = std::exchange(currentPoint_, nullptr);
  // Another cat may have sat down there first.
  if (point && point->Cat == Ref<SeatedCat>(*this)) point->Cat = nullptr;
}

void RoomCat::ActiveEvent(bool active) { Skeleton_->Owner().blocks_input = active; }

void RoomCat::ActiveButton(bool active) { Find("Heart")->SetActive(active); }

void RoomCat::OnClick_Cat() {
  PlaySE("cat_01");
  Bounce();
  Call(onOnClickEvent_, *this);
}

void RoomCat::OnClick_Heart() {
  if (!onOnClickHeart_) return;
  Bounce();
  Call(onOnClickHeart_, *this);
}

// The skeleton's node is scaled, since the cat's own scale holds the flip. Starting again from 1
// keeps quick taps from adding up.
void RoomCat::Bounce() {
  const auto shrink = [this] { ScaleTo(Skeleton_->Owner(), Vec2(1), {.seconds = kBounceSeconds}); };
  Skeleton_->Owner().scale = Vec2(1);
  ScaleTo(Skeleton_->Owner(), Vec2(kBounceScale), {.seconds = kBounceSeconds, .done = shrink});
}

void RoomCat::ReadyHeart(DateTime time) {
  heartActiveTime_ = time;
  activeHeart_ = true;
  RefreshHeart();
}

// Runs when a time is set and when the cat is shown, and counts from the stored time, so time
// spent hidden is not lost.
void RoomCat::RefreshHeart() {
  heart_timer_.Stop();
  if (activeHeart_ && Owner().IsActiveInScene()) heart_timer_ = ShowHeartInTime();
}

Routine RoomCat::ShowHeartInTime() {
  // Whole seconds, never below 0: 4.7 seconds left wait 4, a time gone by waits 0.
  co_await Seconds(std::max(0.0, std::floor((heartActiveTime_ - Now()).TotalSeconds())));
  ActiveButton(true);
  // Otherwise the next OnEnable would bring the heart back.
  activeHeart_ = false;
}

}  // namespace plumtail
