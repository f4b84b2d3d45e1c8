/*
 * Tracks which sitting points are free and which friends are visiting the room, in static lists
 * shared by the whole run. Init draws the visitors by id, while the points are registered and
 * removed one by one as furniture comes and goes. A point counts as taken through its own Cat
 * reference, so no separate list of occupied points has to be kept in step.
 */
#include "core/player/room_cat_inventory.h"

#include <algorithm>

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "engine/chance.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

constexpr int32_t kPlayersCat = 1;
constexpr int kMostVisitors = 3;
constexpr float kFarthestPlace = 1000;

std::vector<int32_t> FriendsMet() {
  std::vector<int32_t> friends;
  for (const Row& cat : Db().DB_CatByIndex) {
    const int32_t id = cat.Int("id");
    // Leaves out the player's own cat and cats whose encounter count is zero or less.
    if (id == kPlayersCat || MainSystem::Instance().GetCatEncount(id) <= 0) continue;
    LogInfo("followerEncountList.Add {}", id);
    friends.push_back(id);
  }
  return friends;
}

}  // namespace

int CatPoint::GetRandomIndex() const { return RandomInt(0, PointCount()); }

std::string CatPoint::GetAnimationName(int index) const {
  return RandomElement(AnimationArrayList.at(index));
}

void CatPoint::OnDestroy() { RoomCatInventory::RemoveCatPoint(*this); }

void RoomCatInventory::Init(bool forceUpdate) {
  // The flag is set on a forced call as well, so a later unforced call keeps the visitors already
  // drawn.
  if (std::exchange(init_, true) && !forceUpdate) return;
  cats_.clear();
  std::vector<int32_t> friends = FriendsMet();
  // With five friends the draw runs from 0 to 5, and 3, 4 and 5 all give three visitors.
  const int count = std::min(RandomInt(0, static_cast<int>(friends.size()) + 1), kMostVisitors);
  LogInfo("randomCount {}", count);
  for (int draw = 0; draw < count; ++draw) {
    const int index = RandomInt(0, static_cast<int>(friends.size()));
    LogInfo("randomIndex {}", index);
    if (!PointAvailable()) continue;
    AddCat(friends[index]);
    // Taken out of the draw so that the same friend cannot visit twice.
    friends.erase(friends.begin() + index);
  }
}

void RoomCatInventory::RemoveCat(int32_t id) {
  if (const auto cat = std::ranges::find(cats_, id); cat != cats_.end()) cats_.erase(cat);
}

void RoomCatInventory::RemoveCatPoint(CatPoint& point) {
  // The point leaves the list before its cat is told to move, so the cat's search for a free point
  // cannot find this one again.
  std::erase(catPoints_, Ref<CatPoint>(point));
  const Ref<SeatedCat> cat = std::exchange(point.Cat, nullptr);
  // When the whole scene ends there is nowhere to go.
  if (cat && !Stage::Get().IsTearingDown()) cat->MoveRandomCatPoint();
}

std::vector<Ref<CatPoint>> RoomCatInventory::FreePoints() {
  std::vector<Ref<CatPoint>> points;
  for (const Ref<CatPoint>& point : catPoints_) {
    // Besides occupied points, this passes over empty references and points whose node is already
    // destroyed.
    if (point && !point->Cat && !point->Owner().IsDestroyed()) points.push_back(point);
  }
  return points;
}

Ref<CatPoint> RoomCatInventory::GetRandomCatPoint() {
  const std::vector<Ref<CatPoint>> points = FreePoints();
  if (points.empty()) return nullptr;
  return RandomElement(points);
}

Ref<CatPoint> RoomCatInventory::GetNearestCatPoint(Vec2 worldPosition, int& index) {
  Ref<CatPoint> nearest;
  float shortest = kFarthestPlace;
  for (const Ref<CatPoint>& point : FreePoints()) {
    // Places are stored in the node's own space, so they are converted before being compared with
    // a world position.
    const Transform to_world = point->Owner().ToWorld();
    for (int place = 0; place < point->PointCount(); ++place) {
      const float distance = glm::distance(worldPosition, to_world.Apply(point->GetPoint(place)));
      // Only places nearer than 1000 qualify, and on a tie the earlier one wins. If none
      // qualifies, the result is null and `index` keeps the caller's value.
      if (distance >= shortest) continue;
      shortest = distance;
      nearest = point;
      index = place;
    }
  }
  return nearest;
}

}  // namespace plumtail
