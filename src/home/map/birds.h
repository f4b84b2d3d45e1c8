#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

class SkeletonView;

// A bird on the map. It potters about with its group, or with `fly` set in its layout crosses the
// sky now and then.
class Bird final : public Component {
 public:
  // Starts afresh where it stands. `flyLayer` is where it goes when it flees.
  void InitBird(bool isShow, Node& flyLayer);
  // It stays where it lands until its group is reset.
  void Runaway();

  // A point at the edge of the sky, across from `from` and well above or below it.
  static Vec2 DrawFlightTarget(Vec2 from);

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;
  void OnStart() override;

  void RandomAction();
  void Eat();
  void Stand();
  void Walking();
  void Fly();
  void Flying();

  void Stop();
  void Rest(std::string_view motion, float seconds);
  void Travel(std::string_view motion, Vec2 target, float speed, Callback<> arrived);

  bool isFly_ = false;
  Ref<SkeletonView> birdSkeleton_;
  Ref<Node> flyLayer_;
  // The middle of its walking range.
  Vec2 originalPos_{};
  int direction_ = 0;
  TaskHandle next_action_;
};

// A few birds that feed together by day, and fly off together when they are disturbed.
class Birds_EatGroup final : public Component {
 public:
  // Each draws which birds show, and whether the group does.
  void InitBirds(bool isDay);
  void ResetBirds(bool isDay);

  void OnClick_Birds();
  void OnClick_Birds_NoSound();

 private:
  void OnCreate() override;

  Ref<Node> birdFlyLayer_;
  std::vector<Ref<Bird>> birds_;
  std::vector<Vec2> startPos_;
  bool isTouched_ = true;
};

}  // namespace plumtail
