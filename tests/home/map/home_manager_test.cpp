/*
 * Checks where the player's cat sits on the map and which house is shown. The room's outside,
 * HomeOutsideNew, gives way to ClosedHouse while the cat is away, unless the option keeps it open,
 * and without the room system HomeOutsideOld takes its place. Tests change this through Home() or
 * the option window and then look at the scene, some after loading it anew.
 */
#include "core/player/room_cat_inventory.h"
#include "engine/widgets/scroll_view.h"
#include "support/map_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

TEST_F(MapTest, AnEmptyRoomSeatsTheCatInItsMiddle) {
  const Ref<Node> holder = Named("HomeCatParent");
  EXPECT_EQ(holder->Parent()->name, "HomeOutsideNew");
  EXPECT_EQ(holder->Position(), Vec2(0));
  EXPECT_EQ(holder->scale, Vec2(1.1f));
  player.Expect("HomeCatParent/spineMyCatRoom");
  Shot("home-empty-room");
}

TEST_F(MapTest, TheHouseClosesDuringATripUnlessItIsAlwaysShown) {
  for (const bool always_shown : {false, true}) {
    main.MyRoomAlwaysShow = always_shown;
    Home()->SetCatActive(false);
    EXPECT_EQ(player.Sees("HomeOutsideNew"), always_shown);
    EXPECT_EQ(player.Sees("ClosedHouse"), !always_shown);
    player.Absent("transformMyCat");

    // Flips the state without touching the stored option, and the house must follow the call at
    // once.
    Home()->ChangeMyRoomEnableState(!always_shown);
    EXPECT_EQ(player.Sees("HomeOutsideNew"), !always_shown);

    // Brings the cat home for the next pass. With the cat there, the house is open even though the
    // state passed below is false.
    main.MyRoomAlwaysShow = false;
    Home()->SetCatActive(true);
    Home()->ChangeMyRoomEnableState(false);
    player.Expect("HomeOutsideNew/transformMyCat");
  }
}

TEST_F(MapTest, TheOptionOpensTheHouseAtOnce) {
  // The house is open whenever the cat is at home, so the option makes a visible difference only
  // while it is away.
  Home()->SetCatActive(false);
  Ui().OpenOption();
  player.Tap("toggleMyRoom");
  EXPECT_FALSE(Named("ClosedHouse")->IsActive());
  player.Tap("toggleMyRoom");
  EXPECT_TRUE(Named("ClosedHouse")->IsActive());
}

TEST_F(MapTest, TheDepartingCatHidesItselfAndCanLeaveAgain) {
  Home()->SetCatActive(false);
  // The second trip shows that the first has left the departing cat fit to be used again.
  for (int trip = 0; trip < 2; ++trip) {
    Home()->StartTripCat();
    player.Wait(1.8);
    player.Expect("LetsGoOutCat");
    Shot("home-departure");
    player.Wait(5);
    EXPECT_FALSE(Named("LetsGoOutCat")->IsActive());
  }
}

TEST_F(MapTest, TheScrollPositionOutlivesTheScene) {
  player.Drag({200, 100}, {-200, 100});
  player.Wait(2);
  const float position = Home()->MapScroll->Position().x;
  // Makes sure that the map has really moved, or the comparison after the reload would prove
  // little.
  EXPECT_GT(position, 0.7f);
  Shot("home-east");
  ReloadScene();
  EXPECT_EQ(Home()->MapScroll->Position().x, position);
}

TEST_F(MapTest, WithoutTheRoomSystemTheCatSitsWhereThePlayerTaps) {
  Set("room_system_enable", "FALSE");
  // The setting is changed first, so that the scene starts without the room system.
  ReloadScene();
  player.Absent("HomeOutsideNew");
  player.Absent("buttonMyRoom");
  for (const Ref<Node>& spot : Named("touchSpots")->Children()) {
    player.Tap(spot->WorldPosition());
    EXPECT_EQ(Named("transformMyCat")->WorldPosition(), spot->WorldPosition());
  }
  player.Expect("HomeOutsideOld/spineMyCatRoom");
  Shot("home-old-house");
}

class FullRoomTest : public MapTest {
 protected:
  // Loads a different account, one whose room is furnished.
  FullRoomTest() : MapTest("collector") {}
};

TEST_F(FullRoomTest, TheCatSurvivesEachRebuildOfTheFurnitureThatItSitsOn) {
  Shot("home-full-room");
  for (int rebuild = 0; rebuild < 10; ++rebuild) {
    Home()->RefreshRoom();
    player.Step();
    // Looked up again after each rebuild, since the furniture above it may be new.
    const Ref<Node> holder = Named("HomeCatParent");
    const Ref<CatPoint> point = holder->Parent()->Require<CatPoint>();
    const auto place = std::ranges::find(point->PointList, holder->Position());
    // The index below is worked out from this place, so the test stops if the cat sits on none of
    // the seat's points.
    ASSERT_NE(place, point->PointList.end());
    // A flipped point mirrors the cat by a negative width: -1.1 instead of 1.1.
    EXPECT_EQ(holder->scale.x, point->GetFlip(place - point->PointList.begin()) ? -1.1f : 1.1f);
    player.Expect("spineMyCatRoom");
  }
}

}  // namespace
}  // namespace plumtail
