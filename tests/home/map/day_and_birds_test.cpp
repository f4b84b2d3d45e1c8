/*
 * Checks night and day on the map, the weather that a night brings, and the birds that feed by the
 * house. SkipToMinute moves the game's clock to a minute of the hour, and LooksLikeNight reads the
 * result off the scene. The bird tests first roll until the group shows, then tell by the parent
 * node where a bird is: in its group while it feeds, in birdFlyLayer once it has taken off. The
 * recorded sounds tell whether the birds called.
 */
#include <set>

#include "engine/clock.h"
#include "engine/widgets/image.h"
#include "home/map/birds.h"
#include "home/map/day_and_night_manager.h"
#include "support/map_test.h"

namespace plumtail {
namespace {

// The nights are minutes 20 to 29 and 50 to 59.
class DayAndBirdsTest : public MapTest {
 protected:
  void SkipToMinute(int minute) {
    // A home picture would open over the map.
    main.HomeWaitStartTime = DateTime(2100, 1, 1, 0, 0, 0);
    // Goes forward to the start of the minute, over the end of the hour if need be. From 10:55:30
    // to minute 20 it is (20 - 55 + 60) % 60 = 25 minutes less 30 seconds, which ends at 11:20:00.
    player.Skip((minute - player.UtcNow().Minute() + 60) % 60 * 60 - player.UtcNow().Second());
    // Gives the scene time to change its light before a test looks at it.
    player.Wait(4.5);
  }
  // Night has two signs, the tint of the house and the opacity of the sky, and they must agree. A
  // default Color means no tint.
  static bool LooksLikeNight() {
    const bool is_tinted = Named("ClosedHouse")->Require<Image>()->tint != Color();
    EXPECT_EQ(Named("NightSky")->opacity, is_tinted ? 1 : 0);
    return is_tinted;
  }
  // Rolls until the group and its first bird show.
  static Ref<Node> ShowFeedingBird() {
    const Ref<Node> group = Named("BirdsByHouse");
    // Rolls at least once, even if the bird already shows, so each call starts from a fresh group.
    do {
      group->Require<Birds_EatGroup>()->ResetBirds(true);
    } while (!group->Find("bird_0")->IsActiveInScene());
    return group->Find("bird_0");
  }
};

TEST_F(DayAndBirdsTest, NightCoversBothEndsOfItsMinutes) {
  // The minutes rise and then wrap to 0, so the clock runs through little more than an hour and
  // meets the first and last minute of each night and the first of the day after it.
  const std::pair<int, bool> nights[] = {{19, false}, {20, true}, {29, true}, {30, false},
                                         {50, true},  {59, true}, {0, false}};
  for (const auto& [minute, is_night] : nights) {
    SkipToMinute(minute);
    EXPECT_EQ(LooksLikeNight(), is_night) << minute;
  }
}

TEST_F(DayAndBirdsTest, AStartAtNightShowsDayOnlyWhenTheSettingSaysSo) {
  SkipToMinute(25);
  ReloadScene();
  // Still the night in which the scene was loaded, and it looks like day. The setting holds for
  // that night alone: the one from minute 50 shows.
  SkipToMinute(27);
  EXPECT_FALSE(LooksLikeNight());
  SkipToMinute(30);
  SkipToMinute(50);
  EXPECT_TRUE(LooksLikeNight());

  Set("always_day_on_start", "false");
  // The clock still stands in the night from minute 50, so this start is at night too.
  ReloadScene();
  player.Wait(4);
  EXPECT_TRUE(LooksLikeNight());
}

TEST_F(DayAndBirdsTest, ANightBringsRainOrFirefliesOrNeitherAndDayClearsThem) {
  const auto effects = [] {
    // With both at once the text would be "rainfireflies", which the final list does not allow.
    return std::string(Named("fx_Rain")->IsActive() ? "rain" : "") +
           (Named("fx_LightBug")->IsActive() ? "fireflies" : "");
  };
  std::set<std::string> seen;
  // The weather is drawn at random, so nights are tried until all three kinds have been seen, 60
  // at most.
  for (int night = 0; night < 60 && seen.size() < 3; ++night) {
    SkipToMinute(20);
    if (seen.insert(effects()).second) Shot("home-night-" + effects());
    SkipToMinute(30);
    EXPECT_EQ(effects(), "");
  }
  // The set is sorted, hence this order.
  EXPECT_THAT(seen, testing::ElementsAre("", "fireflies", "rain"));
}

// Where every node under `node` stands and how it shows.
std::string PoseOf(const Node& node) {
  std::string pose = fmt::format("{} {} {} {} {} {};", node.name, node.place.offset.x,
                                 node.place.offset.y, node.scale.x, node.rotation, node.opacity);
  for (const Ref<Node>& child : node.Children()) pose += PoseOf(*child);
  return pose;
}

// The rain falls over the whole window. Moving with every frame, it had every frame draw all of the
// map again, and the game at rest in the rain took four cores where there is no graphics card.
TEST_F(DayAndBirdsTest, RainAndFirefliesMoveOnlyAtTheScenerysSteps) {
  for (const char* effect : {"fx_Rain", "fx_LightBug"}) {
    const Ref<Node> node = Named(effect);
    // Switched on by hand, so the check depends on neither the hour nor the draw.
    node->SetActive(true);
    player.Step();
    std::string pose = PoseOf(*node);
    int moves = 0;
    for (int frame = 0; frame < 60; ++frame) {
      player.Step();
      // The exchange stores the new pose and returns the old one. The comparison takes pose by
      // reference and so sees the new one: equal texts mean that nothing moved in this frame.
      if (std::exchange(pose, PoseOf(*node)) == pose) continue;
      ++moves;
      EXPECT_TRUE(Clock::Get().IsStep(Clock::kSceneryStepsASecond))
          << effect << ", frame " << frame;
    }
    // An effect that stood still would pass the check above, so it must also move in at least 10
    // of the 60 frames.
    EXPECT_GE(moves, 10) << effect << " stood still";
    node->SetActive(false);
  }
}

TEST_F(DayAndBirdsTest, TappedBirdsLeaveTheMapOnceAndComeBackWithAReset) {
  const Ref<Node> bird = ShowFeedingBird();
  player.Wait(30);
  // This position is relative to the group: a feeding bird stays within 25 of its middle.
  EXPECT_LE(std::abs(bird->Position().x), 25);

  player.Tap("BirdsByHouse");
  // The second tap finds the birds already leaving and must not make them call again.
  player.Tap("BirdsByHouse");
  EXPECT_EQ(std::ranges::count(sounds, "bird1"), 1);
  player.Wait(10);
  EXPECT_GT(std::abs(bird->WorldPosition().x), 1020);

  ShowFeedingBird();
  EXPECT_EQ(bird->Parent(), Named("BirdsByHouse"));
  EXPECT_LE(std::abs(bird->Position().x), 25);
}

TEST_F(DayAndBirdsTest, NightfallSendsTheBirdsOffInSilence) {
  const Ref<Node> bird = ShowFeedingBird();
  const Ref<Node> unseen = Named("BirdsByHouse")->Find("bird_1");
  // A bird that does not show is moved along with the others, but must not become visible by it.
  unseen->SetActive(false);
  SkipToMinute(20);
  EXPECT_EQ(bird->Parent()->name, "birdFlyLayer");
  EXPECT_EQ(unseen->Parent()->name, "birdFlyLayer") << "every bird of the group goes";
  EXPECT_FALSE(unseen->IsActive());
  EXPECT_THAT(sounds, testing::Not(testing::Contains("bird1")));
}

TEST_F(DayAndBirdsTest, ASplashInThePondSendsTheBirdsOff) {
  const Ref<Node> bird = ShowFeedingBird();
  player.Tap("Pond");
  EXPECT_EQ(bird->Parent()->name, "birdFlyLayer");
  // How many calls one splash sets off is left open, so the count is kept and the second splash
  // must add none to it.
  const auto calls = std::ranges::count(sounds, "bird1");
  EXPECT_GE(calls, 1);
  player.Wait(0.6);
  player.Tap("Pond");
  EXPECT_EQ(std::ranges::count(sounds, "bird1"), calls);
}

TEST(Bird, FliesToTheOtherSideAndToAnotherHeight) {
  for (int flight = 0; flight < 100; ++flight) {
    // From x = 900 the target lies between -950 and -850, and from height 40 it lies above 240 or
    // below -160. The draw is random, hence the hundred flights.
    const Vec2 target = Bird::DrawFlightTarget({900, 40});
    EXPECT_NEAR(target.x, -900, 50);
    EXPECT_GT(std::abs(target.y - 40), 200);
  }
}

}  // namespace
}  // namespace plumtail
