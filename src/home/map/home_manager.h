#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

class ScrollView;
class SkeletonView;
class UI_HideAndSeekCat;

// The home map: the house with its room, the player's cat, the visitors' figures and the town
// frame. It also hosts hide-and-seek, whose operations are in hide_and_seek.cpp.
class Home_Manager final : public Component {
 public:
  enum class CatType { MyCat = 0, FriendCat = 1 };

  static constexpr int kMyCatID = 1;

  Ref<ScrollView> MapScroll;

  // Rebuilds the room in the house, and seats the player's cat in it.
  void RefreshRoom();
  // Shows the player's town frame.
  void ResetHomeManager();
  // The cat walks off along the lane.
  void StartTripCat();
  // Whether the cat is at home.
  void SetCatActive(bool active);
  // Whether the house stays open while the cat is away.
  void ChangeMyRoomEnableState(bool show);
  // Lets the cats begin to hide.
  void FinishTutorial();

  void OnClick_TouchArea(const Node& area);
  void RandomTouchSpot();

  // --- Hide-and-seek. A `point` is where the tapped cat is in the world.

  void StartHideAndSeek(CatType cat);
  // Whether that cat hides; for a friend, whether any friend does.
  bool CheckHideAndSeek(int catID) const;
  void OnClick_FindCat();
  void OnClick_FindFriendCat();

  // True when the cat has a story to tell, which then opens after a moment. While one is about
  // to open it is true for every cat, and starts nothing.
  bool CheckCatEvent(const std::string& catID, Vec2 point);
  // They report the find. `done` runs only when the hearts were granted.
  void FindCat(Vec2 point, Callback<> done = {});
  void FindFriendCat(const std::string& catID, Vec2 point, Callback<> done = {});

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void SetUpFigures();
  Routine AnimateMyCat();
  void ShowOutdoorLook(bool outdoors);
  void SeatCatHolder();
  void OpenHouse(bool open);

  Routine HideAndSeekTimer();
  void TryToHide(CatType cat);
  bool IsHiding(CatType cat) const;
  void MoveToHideSpot(Node& cat, const Node& other);
  void EndHiding(CatType cat);
  void ShowCatEventMyCat() { ShowCatEvent(CatType::MyCat); }
  void ShowCatEventFriend() { ShowCatEvent(CatType::FriendCat); }
  void ShowCatEvent(CatType cat);
  void ReportFind(CatType cat, Vec2 point, Callback<> done);
  void SuccessHideAndSeek(CatType cat);
  void SyncCurrencyMyCat(bool ok) { OnCurrencySynced(CatType::MyCat, ok); }
  void SyncCurrencyFriendCat(bool ok) { OnCurrencySynced(CatType::FriendCat, ok); }
  void OnCurrencySynced(CatType cat, bool ok);

  Ref<Node> HomeOutside_;
  Ref<Node> HomeCatParent_;
  Ref<Node> transformMyCat_;
  Ref<SkeletonView> spineMyCatTown_;
  Ref<SkeletonView> spineMyCatRoom_;
  Ref<Node> transformFriendCat_;
  Ref<UI_HideAndSeekCat> hideAndSeekCatFriend_;
  Ref<Node> hideAndSeekModePanel_;
  std::vector<Ref<Node>> touchSpots_;
  std::vector<Ref<Node>> hideAndSeekSpots_;
  Vec2 friendCatDisablePos_{};

  Routine hide_timer_;
  bool isEnableRoomSystem_ = false;
  bool isTraveling_ = false;
  bool hideAndSeekMyCat_ = false;
  bool hideAndSeekFriendCat_ = false;
  // The event found at a tap, until its story opens. The checker's own id will not do: drawing a
  // friend meanwhile checks every cat's events again.
  std::string opening_event_;
};

}  // namespace plumtail
