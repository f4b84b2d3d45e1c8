/*
 * Moves the map's birds, which either feed in a group or cross the sky on their own. A feeding
 * bird runs in a loop: RandomAction picks eating, standing or walking, and each of these leads
 * back to RandomAction when it ends. A bird with isFly_ set alternates between a wait in Fly and a
 * crossing in Flying. A group takes fright at most once per reset; its birds then move to the fly
 * layer until ResetBirds takes them back.
 */
#include "home/map/birds.h"

#include <array>

#include "base/format.h"
#include "core/data/row.h"
#include "core/sound/sound_system.h"
#include "engine/chance.h"
#include "engine/clock.h"
#include "engine/layout/layout_element.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "home/map/day_and_night_manager.h"
#include "home/map/draw_among.h"

namespace plumtail {
namespace {

// Down or up, then left or right. An animation's name is its motion and one of these.
constexpr std::array<std::string_view, 4> kDirections{"DL", "DR", "UL", "UR"};

constexpr Vec2 kWalkingRange{25, 6};
constexpr float kWalkingSpeed = 10;
constexpr IntRange kStartX{-25, 24};
constexpr IntRange kFleeingSpeed{400, 499};
constexpr IntRange kFlyingSpeed{350, 499};
constexpr IntRange kSecondsBetweenFlights{10, 99};
constexpr float kLeastClimb = 200;
constexpr Vec2 kFlightScatter{50};

// Where flights begin and end: beyond both sides of the map.
std::vector<Vec2> startPostion() {
  std::vector<Vec2> points;
  for (const float x : {900, -900}) {
    for (int y = 840; y > 0; y -= 100) points.emplace_back(x, y);
    for (int y = -40; y >= -840; y -= 100) points.emplace_back(x, y);
  }
  return points;
}

Vec2 Scattered(Vec2 centre, Vec2 range) {
  return centre + Vec2{RandomFloat(-range.x, range.x), RandomFloat(-range.y, range.y)};
}

std::string AnimationName(std::string_view motion, int direction) {
  return Format("{0}_{1}", motion, kDirections[direction]);
}

bool CoinToss() { return RandomInt(0, 2) == 0; }

}  // namespace

void Bird::Configure(const LayoutElement& element) { isFly_ = element.Flag("fly"); }

void Bird::OnCreate() { birdSkeleton_ = Owner().Require<SkeletonView>(); }

void Bird::OnStart() {
  if (isFly_) Fly();
}

void Bird::InitBird(bool isShow, Node& flyLayer) {
  Stop();
  flyLayer_ = flyLayer;
  // Walks are centred on x 0, whatever the bird's own x, and on its present height. ResetBirds
  // therefore has to set the position before it calls InitBird.
  originalPos_ = {0, Owner().Position().y};
  if (isShow) RandomAction();
}

void Bird::RandomAction() {
  constexpr std::array kActions{&Bird::Eat, &Bird::Stand, &Bird::Walking};
  (this->*RandomElement(kActions))();
}

void Bird::Eat() {
  // Relies on an exclusive upper bound, since 4 would lie past the end of kDirections. Stand keeps
  // the direction drawn here.
  direction_ = RandomInt(0, kDirections.size());
  Rest("Eat", RandomFloat(3, 7));
}

void Bird::Stand() { Rest("Stand", RandomFloat(1, 3)); }

void Bird::Walking() {
  Travel("Walk", Scattered(originalPos_, kWalkingRange), kWalkingSpeed, [this] { RandomAction(); });
}

void Bird::Runaway() {
  // Ends the pending rest or walk, whose callback would otherwise start a new action in
  // mid-flight.
  Stop();
  // The same coordinates mean another place under a new parent, so the world position is carried
  // across. The target is then drawn from the position within the fly layer.
  const Vec2 place = Owner().WorldPosition();
  Owner().SetParent(*flyLayer_);
  Owner().SetWorldPosition(place);
  Travel("Fly", DrawFlightTarget(Owner().Position()), kFleeingSpeed.Draw(), {});
}

void Bird::Fly() {
  Owner().SetPosition(RandomElement(startPostion()));
  next_action_ = After(kSecondsBetweenFlights.Draw(), [this] { Flying(); });
}

void Bird::Flying() {
  // Decided once at take-off. At night the bird still makes its crossing, only at scale 0, so the
  // cycle of flights goes on.
  Owner().scale = Vec2(Owner().GetAbove<DayAndNight_Manager>()->isDay ? 1 : 0);
  Travel("Fly", DrawFlightTarget(Owner().Position()), kFlyingSpeed.Draw(), [this] { Fly(); });
}

Vec2 Bird::DrawFlightTarget(Vec2 from) {
  // In Flying the start lies exactly on one of the points, so a different x means the other side
  // of the map. From (900, 40) the heights left are 840 to 340 and -240 to -840; 240 is out, as
  // its climb is exactly 200.
  const auto is_far = [from](Vec2 to) {
    return to.x != from.x && std::abs(to.y - from.y) > kLeastClimb;
  };
  return Scattered(DrawAmong(startPostion(), is_far), kFlightScatter);
}

void Bird::Stop() {
  next_action_.Stop();
  StopTweens(Owner());
}

void Bird::Rest(std::string_view motion, float seconds) {
  birdSkeleton_->Play(AnimationName(motion, direction_));
  next_action_ = After(seconds, [this] { RandomAction(); });
}

void Bird::Travel(std::string_view motion, Vec2 target, float speed, Callback<> arrived) {
  const Vec2 way = target - Owner().Position();
  // An upward way adds 2 and a rightward way adds 1, matching the order of kDirections. A way of
  // (10, -3) gives 0 + 1, hence DR.
  birdSkeleton_->Play(AnimationName(motion, (way.y < 0 ? 0 : 2) + (way.x < 0 ? 0 : 1)));
  // A walk is slow enough to move at the scenery's steps; a flight is not.
  MoveTo(Owner(), target,
         {.seconds = glm::length(way) / speed,
          .ease = Ease::Linear,
          .done = std::move(arrived),
          .steps_a_second = speed <= kWalkingSpeed ? Clock::kSceneryStepsASecond : 0});
}

void Birds_EatGroup::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick_Birds(); });
}

void Birds_EatGroup::InitBirds(bool isDay) {
  birdFlyLayer_ = Stage::Get().Root().Find("birdFlyLayer");
  // The birds are recorded here because one that has fled is no longer a child of the group.
  // birds_ and startPos_ share their indices.
  for (const Ref<Node>& bird : Owner().Children()) {
    bird->name = Format("bird_{0}", birds_.size());
    birds_.push_back(bird->Require<Bird>());
    startPos_.push_back(bird->Position());
  }
  ResetBirds(isDay);
}

void Birds_EatGroup::ResetBirds(bool isDay) {
  for (size_t i = 0; i < birds_.size(); ++i) {
    Node& bird = birds_[i]->Owner();
    bird.SetParent(Owner());
    bird.SetActive(CoinToss());
    bird.SetPosition(Vec2(kStartX.Draw(), startPos_[i].y));
    birds_[i]->InitBird(bird.IsActive(), *birdFlyLayer_);
  }
  SetActive(isDay && CoinToss());
  // By night the group counts as already touched, so a tap neither sounds nor scares it.
  isTouched_ = !isDay;
}

void Birds_EatGroup::OnClick_Birds() {
  if (!isTouched_) PlaySE("bird1");
  OnClick_Birds_NoSound();
}

void Birds_EatGroup::OnClick_Birds_NoSound() {
  if (std::exchange(isTouched_, true)) return;
  for (const Ref<Bird>& bird : birds_) bird->Runaway();
}

}  // namespace plumtail
