/*
 * Plays through the achievements window with a scripted player: which rows are listed and in what
 * order, what a claim pays and reports, and what happens when it is refused. Each test edits the
 * reward table and the player's state first and then calls Open, which decides the reached rows
 * and shows the window.
 */
#include "engine/os/bridge.h"
#include "engine/widgets/image.h"
#include "support/collecting_test.h"

namespace plumtail {
namespace {

class AchievementsTest : public CollectingTest {
 protected:
  // Only the first few are listed, and only those of `reached` hold.
  void Open(const std::vector<int>& reached) {
    // Rows beyond the fourth are dropped. A dash leaves a row without a condition, so it holds,
    // while 999 pictures are out of reach.
    rows.resize(4);
    for (Row& row : rows) {
      row.Set("condition_type", std::ranges::count(reached, row.Int("id")) ? "-" : "picture_count");
      row.Set("condition_value", "999");
    }
    Ui().OpenAchievements([this] { ++closings; });
  }
  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    // Climbs three levels from a name label to the node that holds the slots, so it depends on the
    // window's layout.
    for (const Ref<Node>& slot : Named("achieveName")->Parent()->Parent()->Parent()->Children()) {
      names.push_back(slot->name);
    }
    return names;
  }

  // A reference into the database itself, so changes reach the window.
  Rows& rows = Db().DB_CollectionRewardByIndex;
  int closings = 0;
};

TEST_F(AchievementsTest, ReachedOnesComeFirstAndOnlyThoseCanBeClaimed) {
  // Row 2 is reached but already taken, so it is missing from the first tab and is the 1 in "1/4".
  // The badge counts row 4 alone, which can still be claimed.
  main.SetCollectionReward("2");
  Open({2, 4});
  EXPECT_THAT(Listed(), testing::ElementsAre("Achievement4", "Achievement1", "Achievement3"));
  player.Expect("textCountBadge", "1");
  player.Expect("textCompCount", "1/4");
  player.Tap("Achievement1");
  Dismiss("@170");

  player.Tap("Achievement4");
  Dismiss("x10");
  player.Expect("UserCashCount", "510");
  player.Absent("countBadge");

  player.Tap("TabDone");
  EXPECT_THAT(Listed(), testing::ElementsAre("Achievement2", "Achievement4"));
  // A taken row is still a reached one, and shows both marks.
  player.Expect("Achievement4/achieveChecker");
  player.Expect("Achievement4/rewardChecker");
  player.Absent("Achievement4/claimTag");
  Shot("achievements-done");
  // A second claim gets a notice, and the cash stays at 510.
  player.Tap("Achievement4");
  Dismiss("@169");
  EXPECT_EQ(main.User.Cash, 510);
  player.Tap("ButtonClose");
  EXPECT_EQ(closings, 1);
}

TEST_F(AchievementsTest, OnlyAClaimWithAServiceIdIsReported) {
  std::vector<std::string> events;
  Bridge::Get().Serve("plumtail.Attribution", "event", [&](const Bridge::Arguments& given) {
    events.push_back(given.at(1).Text());
    return BridgeValue();
  });
  // Row 2 loses its id, so both claims pay out but only the first is reported.
  rows[1].Set("achievement_android", "-");
  Open({1, 2});
  for (const char* slot : {"Achievement1", "Achievement2"}) {
    player.Tap(slot);
    Dismiss(" x");
  }
  EXPECT_THAT(events, testing::ElementsAre("first_snaps"));
}

TEST_F(AchievementsTest, ATownFrameIsFollowedByTheWayToTheProfile) {
  Open({3});
  player.Expect("Achievement3/achieveName", "@176");
  player.Tap("Achievement3");
  Dismiss("x60");
  // The question follows once the reward notice is dismissed.
  player.Until("TextDialogue", "@177");
  player.Tap("ButtonYes");
  player.Until("SNSMyInfoPanel");
}

TEST_F(AchievementsTest, AnUnknownRewardHasNoIconAndCanStillBeClaimed) {
  // One row has an odd type, the other an id without an item; both must leave the icon empty.
  rows[0].Set("reward_item_type", "wall");
  rows[0].Set("reward_item_id", "2001");
  rows[1].Set("reward_item_type", "item");
  rows[1].Set("reward_item_id", "9999");
  Open({1, 2});
  EXPECT_FALSE(Named("Achievement1")->Find<Image>("rewardItemIcon")->GetSprite());
  EXPECT_FALSE(Named("Achievement2")->Find<Image>("rewardItemIcon")->GetSprite());
  player.Tap("Achievement1");
  Dismiss(" x30");
  EXPECT_TRUE(main.GetCollectionReward(1));
}

TEST_F(AchievementsTest, ARefusalClosesTheWindowAndChangesNothing) {
  // Must be set before the tap that sends the claim.
  Scripted().AnswerResult(1);
  Open({1});
  player.Tap("Achievement1");
  Dismiss("@request_2");
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(main.GetCollectionReward(1));
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

}  // namespace
}  // namespace plumtail
