#pragma once

#include "base/date_time.h"
#include "core/player/room_cat_inventory.h"

namespace plumtail {

class SkeletonView;

// A cat in the room. It sits on the furniture, can be carried to another seat, and shows a heart
// when its time has come.
class RoomCat final : public SeatedCat {
 public:
  int Id = 0;
  Callback<RoomCat&> OnOnDestroy;

  // Seats it at random. It is carried in `frontParent`.
  void Init(int id, Callback<RoomCat&> onOnClickEvent, Callback<RoomCat&> onOnClickHeart,
            Node& frontParent);
  void MoveRandomCatPoint() override;
  // Frees its seat and destroys it.
  void Leave();

  void ReadyHeart(DateTime time);

  // Whether it takes presses; whether it shows; whether its heart shows.
  void ActiveEvent(bool active);
  void ActiveCat(bool active) { SetActive(active); }
  void ActiveButton(bool active);

  void OnClick_Cat();
  void OnClick_Heart();

 private:
  void OnCreate() override;
  void OnEnable() override { RefreshHeart(); }
  void OnDisable() override;
  void OnDestroy() override { Call(OnOnDestroy, *this); }

  void PickUp();
  // Each move starts its startled look afresh.
  void Carry(Vec2 pointer);
  void MoveCatPoint();
  void HeadFor(CatPoint& point, int place);
  Routine Walk();
  void SitDown();
  void FreePoint();

  void Bounce();
  void RefreshHeart();
  Routine ShowHeartInTime();

  Ref<SkeletonView> Skeleton_;
  Ref<Node> frontParent_;
  Callback<RoomCat&> onOnClickEvent_;
  Callback<RoomCat&> onOnClickHeart_;

  // Where it sits, or is walking to.
  Ref<CatPoint> currentPoint_;
  int place_ = 0;
  bool is_walking_ = false;
  Routine moving_;

  DateTime heartActiveTime_;
  bool activeHeart_ = false;
  Routine heart_timer_;
};

}  // namespace plumtail
