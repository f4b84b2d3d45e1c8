/*
 * Checks how a room is built from the map data: which tiles a piece covers, the order pieces are
 * drawn in, which seats they offer and which wall and floor pictures appear. The same data is
 * shown by three views, the house in the home scene, the editor and the preview, and the tests
 * compare where these agree and differ. The house picks up a changed map through RefreshRoom(),
 * the others when they are opened.
 */
#include "core/player/room_cat_inventory.h"
#include "engine/widgets/image.h"
#include "room_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using RoomViewTest = RoomTest;

std::string SpriteOf(const Node& room, std::string_view surface) {
  return room.Find<Image>(surface)->GetSprite()->Name();
}

TEST_F(RoomViewTest, TheGridFindsTilesAndKnowsWhatFits) {
  Furnish(kSofa, 1, 2);
  Furnish(kLamp, 3, 2);
  Open();
  // Each step in x moves a tile by -72, so x = 6 lies at -432. The index below is 5 * 7 + 2 = 37.
  EXPECT_EQ(TileAt(6, 0).Vector, Vec2(-432, 0));
  EXPECT_EQ(TileAt(2, 5).Owner().name, "2_5");
  EXPECT_EQ(TileAt(2, 5).Index, 37);
  EXPECT_EQ(Room().Tiles->GetNearestPosition({36, 198})->Position, (Point{0, 0}));
  EXPECT_FALSE(Room().Tiles->GetNearestPosition({20000, 0}));

  // The sofa stands on (1, 2) and also covers (0, 2), so either tile leads to it.
  Item& sofa = *TileAt(0, 2).Item;
  const auto fits = [&](int x, int y) { return Room().Tiles->CanInstall(sofa, TileAt(x, y)); };
  EXPECT_TRUE(fits(2, 2)) << "over part of its own place";
  EXPECT_TRUE(fits(1, 0));
  EXPECT_FALSE(fits(0, 4)) << "through the wall";
  EXPECT_FALSE(fits(4, 2)) << "its far end on the lamp";
  sofa.Flip();
  // Flipped, the sofa needs (0, 4) and (0, 3) here, both free. On (1, 0) it would need (1, -1),
  // beyond the wall.
  EXPECT_TRUE(fits(0, 4));
  EXPECT_FALSE(fits(1, 0));
}

TEST_F(RoomViewTest, APieceBesideALongOneIsDrawnInFrontOfItExceptInThePreview) {
  Furnish(kCushion, 6, 6);
  Furnish(kLamp, 1, 3);
  Furnish(kBoat, 3, 2);
  const auto drawn = [](const RoomView& room) {
    std::vector<std::pair<int, int>> pieces;
    for (const auto& item : room.Items->RestingItems()) {
      pieces.emplace_back(item->Info.Id, item->Order);
    }
    return pieces;
  };
  using P = std::pair<int, int>;
  Open();
  // The plain order is 50 * (x + y): 250 for the boat on (3, 2) and 200 for the lamp on (1, 3).
  // The boat also covers (1, 2), right beside the lamp, so the lamp is raised just above it to
  // 254. The preview keeps 200.
  EXPECT_THAT(drawn(Room()), ElementsAre(P(kBoat, 250), P(kLamp, 254), P(kCushion, 600)));

  Ui().OpenRoomPreview({RoomItemType::FLOOR, 3001});
  EXPECT_THAT(drawn(*Named("RoomPreview")->Find<RoomView>("RoomView")),
              ElementsAre(P(kLamp, 200), P(kBoat, 250), P(kCushion, 600)));
}

TEST_F(RoomViewTest, TheHouseForgetsWhatWasPutAwayAndSkipsWhatCannotStand) {
  const Ref<RoomView> house = Named("HouseRoom")->Require<RoomView>();
  RoomItemInventory::SetWall(2001, RoomItemInventory::kRightWall);
  RoomItemInventory::SetFloor(3001);
  Furnish(kLamp, 2, 2);
  Home()->RefreshRoom();
  EXPECT_EQ(SpriteOf(house->Owner(), "WallRight"), "wall_plum");

  RoomItemInventory::ClearMapData();
  // The boat is three tiles long and would run through the wall from (0, 4), so it is left out.
  // The unknown floor 3999 falls back to the default picture.
  Furnish(kBoat, 0, 4);
  RoomItemInventory::SetFloor(3999);
  Home()->RefreshRoom();
  EXPECT_EQ(SpriteOf(house->Owner(), "WallRight"), "wall_default");
  EXPECT_EQ(SpriteOf(house->Owner(), "Floor"), "floor_default");
  EXPECT_TRUE(house->Items->RestingItems().empty());
  EXPECT_FALSE(house->Tiles->GetTileByPosition(2, 2).Item);
}

TEST_F(RoomViewTest, SeatsAreGroupedOrderedAndKeptLowInTheHouse) {
  Furnish(kBookshelf, 1, 0);
  Home()->RefreshRoom();
  // The bookshelf's only seat is a high one, which the house does not offer. The editor's room
  // still has it, as the count below shows.
  EXPECT_FALSE(RoomCatInventory::PointAvailable());

  Furnish(kSofa, 1, 2);
  Furnish(kBoat, 4, 4);
  Open();
  const auto seats = [](int x, int y) { return TileAt(x, y).Item->Find("CatPoints")->Children(); };
  EXPECT_EQ(seats(1, 0).size(), 1u);
  ASSERT_EQ(seats(1, 2).size(), 1u);
  // The sofa's two places share one seat, with one entry in Flips for each.
  EXPECT_THAT(seats(1, 2)[0]->Require<CatPoint>()->Flips, ElementsAre(false, true));
  EXPECT_EQ(seats(4, 4).front()->name, "bow");
  EXPECT_EQ(seats(4, 4).back()->name, "stern");
}

TEST_F(RoomViewTest, ThePreviewChangesOnlyItsOwnPicture) {
  Open();
  Ui().OpenRoomPreview({RoomItemType::WALL, 2002});
  player.Tap("RoomPreview/WallLeft/btn_install");
  player.Absent("btn_install");
  EXPECT_EQ(SpriteOf(*Named("RoomPreview"), "WallLeft"), "wall_sea");
  EXPECT_EQ(SpriteOf(*Named("RoomPreview"), "WallRight"), "wall_default");

  player.Tap("RoomPreview/ButtonClose");
  EXPECT_EQ(SpriteOf(Room().Owner(), "WallLeft"), "wall_default");
  EXPECT_EQ(RoomItemInventory::WallLeft, 0);
  EXPECT_TRUE(server.Posts().empty());
}

}  // namespace
}  // namespace plumtail
