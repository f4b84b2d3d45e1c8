/*
 * Checks the cats inside the room: who gets a seat, how a cat is carried and dropped, and when its
 * heart comes. Furnish sets up the room before Open, and Reopen makes the room seat its cats again
 * after the times have changed. A seated cat hangs beneath its furniture in the scene, and the
 * seat's CatPoint knows the cat, so moves are checked from both sides. Hearts go through the room
 * fixture's server, whose answers each test chooses.
 */
#include "core/time_sys.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/drag_area.h"
#include "home/room/cats/room_cat.h"
#include "home/room/cats/room_cat_manager.h"
#include "room_test.h"
#include "schema/messages.h"

namespace plumtail {
namespace {

class RoomCatsTest : public RoomTest {
 protected:
  static constexpr char kPlum[] = "RoomEditor/room_plum/Look";

  RoomCatsTest() { main.CatsData.EnCount.clear(); }

  static std::vector<int> CatIds() {
    std::vector<int> ids;
    for (const auto& cat : Editor().Find<RoomCat_Manager>("Cats")->CatsInRoom()) {
      ids.push_back(cat->Id);
    }
    return ids;
  }
  // Null while the cat hangs under no furniture, as when it is carried.
  static Ref<Item> SeatOfPlum() { return Editor().Find("room_plum")->GetAbove<Item>(); }

  // As if the friends had been drawn a moment ago.
  static void Invite(std::initializer_list<int> friends) {
    RoomCatInventory::Init(true);
    for (const int id : friends) RoomCatInventory::AddCat(id);
    // The friends stay for another 100 seconds and then keep away for 50. Tests move the first
    // time to choose the point in that course.
    Save::SaveDateTime("RoomCatHideDateTime", Now().AddSeconds(100));
    Save::SaveInt("RoomCatHideSec", 50);
  }
};

TEST_F(RoomCatsTest, VisitorsTakeTheFreeSeatsThenKeepAwayUntilANewPeriodBegins) {
  // A period whose bounds leave no choice lasts the minimum.
  Set("cat_show_random_sec_max", "10");
  Furnish(kBoat, 3, 1);
  Furnish(kCushion, 4, 4);
  Invite({2, 3, 4});
  Open();
  // Four cats, the player's and three friends, want three seats, so friend 4 goes without.
  EXPECT_EQ(CatIds(), (std::vector{1, 2, 3}));
  Shot("room-visitors");

  // 40 of the 50 seconds away have passed: the friends are not in the room but are still on the
  // list.
  Save::SaveDateTime("RoomCatHideDateTime", Now().AddSeconds(-40));
  Reopen();
  EXPECT_EQ(CatIds(), std::vector{1});
  EXPECT_EQ(RoomCatInventory::Cats().size(), 3u);

  // Now all 50 have passed, and opening the room begins a new period.
  Save::SaveDateTime("RoomCatHideDateTime", Now().AddSeconds(-50));
  Reopen();
  EXPECT_TRUE(RoomCatInventory::Cats().empty()) << "drawn anew, among no friends";
  EXPECT_NEAR((Load::LoadDateTime("RoomCatHideDateTime") - Now()).TotalSeconds(), 480, 1.5);
}

TEST_F(RoomCatsTest, ARoomOpensWithNoSeatAndWithTheCatAway) {
  // A lamp offers no seat, so not even the player's cat appears.
  Furnish(kLamp, 3, 3);
  Open();
  EXPECT_TRUE(CatIds().empty());
  Furnish(kCushion, 4, 4);
  // A trip that has not ended. Without it, the new cushion would seat the cat.
  main.TravelingData.isEnd = false;
  Reopen();
  EXPECT_TRUE(CatIds().empty());
}

TEST_F(RoomCatsTest, ADroppedCatWalksToTheNearestSeatAndLeavesFurnitureThatGoes) {
  Furnish(kCushion, 4, 2);
  Furnish(kCushion, 2, 4);
  Open();
  const Ref<Item> first = SeatOfPlum();
  // The cushions stand at 4, 2 and 2, 4, so swapping the coordinates gives the other one,
  // whichever the cat chose.
  const Point other{first->Position.Y, first->Position.X};
  const Ref<Item> second = TileAt(other.X, other.Y).Item;
  player.Drag(player.Reach(kPlum), Over(other.X, other.Y) + Vec2(0, -200));
  // The cat is still on its way here. The seat is booked when it gets there, a second later at
  // most.
  EXPECT_FALSE(second->Find<CatPoint>("seat")->Cat) << "taken only on arrival";
  player.Wait(1);
  EXPECT_EQ(Editor().Find("room_plum")->Position(), Vec2(0, 6));
  EXPECT_TRUE(second->Find<CatPoint>("seat")->Cat);
  EXPECT_FALSE(first->Find<CatPoint>("seat")->Cat);

  // In this mode the cats are out of sight and the furniture can be put away.
  player.Tap("MyRoomTutorialButton3");
  player.Absent(kPlum);
  player.Tap(Over(other.X, other.Y));
  TapAndAwaitAnswer("ButtonPutAway");
  // The cushion that the cat sat on is gone, so it moves to the one that is left. When that goes
  // too, no cat stays in the room.
  EXPECT_EQ(SeatOfPlum(), first);
  player.Tap(first->Owner().WorldPosition());
  TapAndAwaitAnswer("ButtonPutAway");
  EXPECT_TRUE(CatIds().empty());
  player.Tap("ViewButton");
}

TEST_F(RoomCatsTest, ACarriedCatIsStartledAfreshAtEachMoveAndLeavesItsSeat) {
  Furnish(kCushion, 3, 3);
  Open();
  const Ref<Node> plum = Editor().Find("room_plum");
  const Ref<Item> seat = SeatOfPlum();
  DragArea& look = *plum->Find<DragArea>("Look");
  const SkeletonView& skeleton = *plum->Find<SkeletonView>("Skeleton");
  const Vec2 from = plum->WorldPosition();
  // Calls the drag handlers directly, which lets the test look at the cat between two single
  // moves.
  look.on_start(from);
  EXPECT_FALSE(plum->GetAbove<Item>()) << "carried in front of the furniture";
  EXPECT_FALSE(seat->Find<CatPoint>("seat")->Cat);
  look.on_drag(from + Vec2(10, 0));
  player.Wait(0.2);
  EXPECT_EQ(skeleton.AnimationName(), "pang");
  EXPECT_GT(skeleton.AnimationTime(), 0.1f);
  look.on_drag(from + Vec2(20, 0));
  // The animation had run for more than 0.1 seconds, so a time this short means that the second
  // move began it again.
  EXPECT_LT(skeleton.AnimationTime(), 0.05f);
  EXPECT_EQ(plum->WorldPosition(), from + Vec2(20, 0));
}

TEST_F(RoomCatsTest, TapsOnTheCatsCanBeSwitchedOff) {
  Furnish(kCushion, 3, 3);
  Open();
  // A fixed point, so that both taps land on the same place whether or not the cat answers.
  const Vec2 plum = player.Reach(kPlum);
  RoomCat_Manager& cats = *Editor().Find<RoomCat_Manager>("Cats");
  const auto meows = [&] { return std::ranges::count(sounds, "cat_01"); };

  cats.ToggleCatEvent(false);
  player.Tap(plum);
  EXPECT_EQ(meows(), 0);
  cats.ToggleCatEvent(true);
  player.Tap(plum);
  EXPECT_EQ(meows(), 1);
}

TEST_F(RoomCatsTest, AHeartComesAfterTheRestAndFindsTheCatOnlyWhileItHides) {
  constexpr char kHeart[] = "RoomEditor/room_plum/Heart";
  Furnish(kCushion, 3, 3);
  main.HideAndSeekData.MyCatCooltime = Now().AddSeconds(4);
  Open();
  player.Wait(2);
  player.Absent(kHeart);
  player.Tap(kHeart);
  // The rest is over but the cat is not hiding, so tapping the heart sends nothing to the server.
  EXPECT_TRUE(server.Posts().empty());

  Home()->StartHideAndSeek(Home_Manager::CatType::MyCat);
  // A refusal leaves the heart in place, ready for another try.
  server.AnswerResult(1);
  TapAndAwaitAnswer(kHeart);
  player.Expect(kHeart);

  // A successful answer takes the heart away and ends the hiding on the map as well.
  server.Answer(UserCatHideAndSeekAcquireResponse());
  TapAndAwaitAnswer(kHeart);
  player.Wait(2);
  player.Absent(kHeart);
  EXPECT_FALSE(Home()->CheckHideAndSeek(Home_Manager::kMyCatID));
}

TEST_F(RoomCatsTest, AHeartWaitsTheWholeSecondsOfTheRestThatAreLeft) {
  constexpr char kHeart[] = "RoomEditor/room_plum/Heart";
  Furnish(kCushion, 3, 3);
  Open();
  // The game's clock moves a second at a time. Most of a second after its step, less than one
  // second of the rest is left well before the two whole seconds have passed.
  const DateTime step = Now();
  player.Until([&] { return Now() != step; }, "the clock's step");
  player.Wait(0.6);
  // Of the 2.5 seconds, the two whole ones count. The clock steps again about 0.4 and 1.4 seconds
  // from here, and after the second step 0.5 of the rest is left. A heart that went by that would
  // come too early for the check at 1.8, while the right one is there by 2.1.
  main.HideAndSeekData.MyCatCooltime = Now().AddSeconds(2.5);
  // Starts the wait for the heart anew, with the rest that was just set.
  Editor().Find<RoomCat_Manager>("Cats")->MyCatReadyHeart();
  player.Wait(1.8);
  player.Absent(kHeart);
  player.Wait(0.3);
  player.Expect(kHeart);
}

}  // namespace
}  // namespace plumtail
