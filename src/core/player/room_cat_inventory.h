#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

// What a cat point needs of the cat that sits on it.
class SeatedCat : public Component {
 public:
  // Its point is going: it finds another.
  virtual void MoveRandomCatPoint() = 0;
};

// Room for one cat on a piece of furniture, with the places where it may sit.
class CatPoint final : public Component {
 public:
  // A point with a cat is taken.
  Ref<SeatedCat> Cat;

  // One entry for each place. Positions are in the node's own space.
  std::vector<Vec2> PointList;
  std::vector<bool> Flips;
  std::vector<std::vector<std::string>> AnimationArrayList;

  int PointCount() const { return static_cast<int>(PointList.size()); }
  int GetRandomIndex() const;
  Vec2 GetPoint(int index) const { return PointList.at(index); }
  bool GetFlip(int index) const { return Flips.at(index); }
  // One of the place's idle animations, at random.
  std::string GetAnimationName(int index) const;

 private:
  void OnDestroy() override;
};

// The cat points of the furniture now built, and the friends who are visiting the room.
class RoomCatInventory {
 public:
  RoomCatInventory() = delete;

  // Draws up to three visitors among the cats that the player has met. Unless forced, it does so
  // once a run.
  static void Init(bool forceUpdate);
  static const std::vector<int32_t>& Cats() { return cats_; }
  static void AddCat(int32_t id) { cats_.push_back(id); }
  static void RemoveCat(int32_t id);
  static void ClearCat() { cats_.clear(); }

  static void AddCatPoint(CatPoint& point) { catPoints_.push_back(point); }
  // Its cat, if it has one, moves to a free point.
  static void RemoveCatPoint(CatPoint& point);
  static void ClearCatPoints() { catPoints_.clear(); }

  // These consider free points only, and answer empty for none.
  static bool PointAvailable() { return !FreePoints().empty(); }
  static Ref<CatPoint> GetRandomCatPoint();
  // `index` becomes that of the nearest place.
  static Ref<CatPoint> GetNearestCatPoint(Vec2 worldPosition, int& index);

 private:
  static std::vector<Ref<CatPoint>> FreePoints();

  static inline std::vector<Ref<CatPoint>> catPoints_;
  static inline std::vector<int32_t> cats_;
  static inline bool init_ = false;
};

}  // namespace plumtail
