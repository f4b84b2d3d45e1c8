/*
 * Places furniture, walls and cats in a room through static inventory calls, then reads back
 * scores, counts and seats. Items are looked up in the tables by type and id, and the map score
 * adds up what stands in the room. A ticket bonus follows that score when SetScoreTicket is
 * called, not when the map changes. Cats sit by storing themselves in a registered point and
 * moving under its node. State stays in the inventories between calls, so the order of steps
 * inside a test matters.
 */
#include "core/player/room_cat_inventory.h"
#include "core/player/room_item_inventory.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

using Inventory = RoomItemInventory;
using enum RoomItemType;

constexpr int32_t kSofa = 1002;
constexpr int32_t kPlumWall = 2001;

class Sitter final : public SeatedCat {
 public:
  // Storing the cat in the point marks the point as taken. Moving under the point's node makes the
  // cat its child, which is why destroying a point puts its cat at risk.
  void MoveRandomCatPoint() override {
    const Ref<CatPoint> point = RoomCatInventory::GetRandomCatPoint();
    point->Cat = *this;
    Owner().SetParent(point->Owner());
  }
};

class RoomRecordsTest : public CoreTest {
 protected:
  // The places are offsets from the point's position: a point at 100 with the offset -50 offers a
  // seat at 50.
  static Ref<CatPoint> AddPoint(Vec2 position, std::vector<Vec2> places) {
    const Ref<CatPoint> point = CreateNode("Point")->Add<CatPoint>();
    point->Owner().SetPosition(position);
    point->PointList = std::move(places);
    RoomCatInventory::AddCatPoint(*point);
    return point;
  }
};

TEST_F(RoomRecordsTest, AnItemIsReadFromTheTableOfItsType) {
  const RoomItemInfo sofa(ITEM, kSofa);
  EXPECT_EQ(sofa.Size, (Size{2, 1}));
  EXPECT_EQ(sofa.IconName, "i_room_sofa");
  EXPECT_EQ(RoomItemInfo(ITEM, 1007).Resource, RoomItemImageType::SKELETON);
  const RoomItemInfo wall(WALL, kPlumWall);
  EXPECT_TRUE(wall.isInstall && wall.isSell);
  EXPECT_EQ(wall.BuyPriceType, RoomItemPriceType::HEART);
  EXPECT_THROW(RoomItemInfo(FLOOR, kSofa), DataError);
}

TEST_F(RoomRecordsTest, TheScoreIsThatOfWhatStandsInTheRoom) {
  const int32_t sofa = RoomItemInfo(ITEM, kSofa).Score;
  const int32_t wall = RoomItemInfo(WALL, kPlumWall).Score;
  Inventory::AddItemToMap(kSofa, 1, false);
  Inventory::AddItemToMap(kSofa, 7, true);
  // Side 0 is set twice and the second call replaces the first, so three calls leave two walls.
  for (const int32_t side : {0, 1, 0}) Inventory::SetWall(kPlumWall, side);
  EXPECT_EQ(Inventory::GetMapItemCount(WALL, kPlumWall), 2);
  EXPECT_EQ(Inventory::GetMapScore(), 2 * sofa + 2 * wall);

  // Off the grid, or unknown.
  Inventory::AddItemToMap(kSofa, 14, false);
  Inventory::AddItemToMap(kSofa, 50, false);
  Inventory::AddItemToMap(9999, 3, false);
  Inventory::SetFloor(9999);
  Inventory::RemoveItemFromMap(kSofa, 14);
  // Cell 30 was given no sofa, so this removal must change nothing. Cell 1 was, and wall id 0
  // clears side 1, which leaves one sofa and one wall of the two of each.
  Inventory::RemoveItemFromMap(kSofa, 30);
  Inventory::RemoveItemFromMap(kSofa, 1);
  Inventory::SetWall(0, 1);
  EXPECT_EQ(Inventory::GetMapScore(), sofa + wall);
  EXPECT_TRUE(WasLogged("unknown or off the grid"));
}

TEST_F(RoomRecordsTest, TheBonusIsThatOfTheHighestLevelReached) {
  const int32_t sofa = RoomItemInfo(ITEM, kSofa).Score;
  // The second level starts at exactly the sofa's score and the third one point higher, so a
  // single sofa must reach 20: a level counts once its score is equalled.
  ReplaceTable("room_score",
               Format("id,score,ticket_a\n1,1,10\n2,{0},20\n3,{1},30\n", sofa, sofa + 1));
  Inventory::AddItemToMap(kSofa, 1, false);
  Inventory::SetScoreTicket();
  // Clearing the map leaves the bonus at 20 until SetScoreTicket runs again and finds a score
  // below the first level.
  Inventory::ClearMapData();
  EXPECT_EQ(Inventory::GetMapScoreForTicket("ticket_a"), 20);
  Inventory::SetScoreTicket();
  EXPECT_EQ(Inventory::GetMapScoreForTicket("ticket_a"), 0);
}

TEST_F(RoomRecordsTest, StorageDropsWhatRunsOut) {
  Inventory::AddItemToInventory(ITEM, 5, 2);
  // Storage is counted by type as well as id, so taking wall 5 must not touch item 5 or leave an
  // entry behind.
  Inventory::RemoveItemFromInventory(WALL, 5, 1);
  Inventory::RemoveItemFromInventory(ITEM, 5, 1);
  EXPECT_EQ(Inventory::GetInventoryItemCount(ITEM, 5), 1);
  Inventory::RemoveItemFromInventory(ITEM, 5, 1);
  EXPECT_TRUE(Inventory::OnInventoryItem().empty() && Inventory::OnInventoryWall().empty());
}

TEST_F(RoomRecordsTest, ACatOutlivesItsPointAndTakenPointsAreNotOffered) {
  const Ref<CatPoint> first = AddPoint({0, 0}, {{0, 0}});
  const Ref<Sitter> cat = CreateNode("Cat")->Add<Sitter>();
  cat->MoveRandomCatPoint();
  const Ref<CatPoint> second = AddPoint({100, 0}, {{0, 0}, {-50, 0}});
  int place = -1;
  // The first point is nearer but taken. Of the second point's seats, at 100 and 50, the one at
  // index 1 is closer.
  EXPECT_EQ(RoomCatInventory::GetNearestCatPoint({0, 0}, place), second);
  EXPECT_EQ(place, 1);
  // The closest free seat is 1000 away, which is already too far.
  EXPECT_FALSE(RoomCatInventory::GetNearestCatPoint({1100, 0}, place));

  // A free point that is destroyed must leave the records too, or the last check would still find
  // it available.
  AddPoint({0, 0}, {{0, 0}})->Destroy();
  // The cat sits under this node. It has to move to the second point, the one left, before the
  // node takes it along.
  first->Destroy();
  player.Step();
  ASSERT_TRUE(cat);
  EXPECT_TRUE(second->Cat);
  EXPECT_FALSE(RoomCatInventory::PointAvailable());
}

TEST_F(RoomRecordsTest, UpToThreeFriendsVisitWhenThereIsRoom) {
  for (const int32_t cat : {1, 2, 3, 4, 5}) main.SetCatData(cat, 1);
  RoomCatInventory::Init(false);
  EXPECT_TRUE(RoomCatInventory::Cats().empty());

  // One point with one seat is enough for a party of three, so the number of points does not limit
  // the guests.
  AddPoint({0, 0}, {{0, 0}});
  std::set<int32_t> visitors;
  std::set<size_t> parties;
  for (int i = 0; i < 100; ++i) {
    // True draws a new party, while false keeps the one already drawn. A hundred draws make it all
    // but certain that each size from none to three turns up.
    RoomCatInventory::Init(true);
    const std::vector<int32_t> party = RoomCatInventory::Cats();
    RoomCatInventory::Init(false);
    EXPECT_EQ(RoomCatInventory::Cats(), party);
    visitors.insert(party.begin(), party.end());
    parties.insert(party.size());
  }
  // Cat 1 has data like the others but is not among the visitors.
  EXPECT_THAT(visitors, testing::ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(parties, testing::ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace plumtail
