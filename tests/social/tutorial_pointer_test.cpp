/*
 * Measures where the tutorial's pointing paw comes to stand and requires it to stay on the canvas
 * and off whatever the player must read or press. The paw moves, so its bounds are sampled over
 * time and joined into one area, which is then compared with the target, the words and the
 * neighbouring controls. Made-up targets cover the edges and corners; the real screens cover
 * crowded surroundings.
 */
#include <fmt/format.h>

#include "collection/trip_test.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"
#include "social/story/pointer_place.h"
#include "social/story/tutorial_overlay.h"
#include "support/collecting_test.h"

namespace plumtail {
namespace {

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// Shared edges count as inside, so a paw that just touches the canvas border passes.
bool Holds(const Rect& outer, const Rect& inner) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

std::string Show(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x,
                     rect.max.y);
}

// The tutorial's paw, beside the real controls of the screens that it points at.
class TutorialPointerTest : public CollectingTest {
 protected:
  static TutorialOverlay& Overlay() {
    Named("tutorialPanel")->SetActive(true);
    return *FindInScene<TutorialOverlay>();
  }

  // Where the paw stands once it has grown, through a whole bob.
  Rect PointAt(Ref<Node> target) {
    Overlay().ShowFocus(target, [] {});
    // Starts inside out, so the first sample replaces both corners whatever its position.
    Rect reach{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int i = 0; i < 18; ++i) {
      player.Wait(0.1);
      if (i < 6) continue;
      const Rect paw = Named("focusIcon")->Find("Pointer/PointerImage")->WorldBounds();
      reach = {glm::min(reach.min, paw.min), glm::max(reach.max, paw.max)};
    }
    return reach;
  }

  // The paw is wholly on the canvas, off the control, and off the words shown within each of
  // the nodes.
  void ExpectClear(const std::string& what, Ref<Node> target,
                   const std::vector<Ref<Node>>& words = {}) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(target);
    const Rect paw = PointAt(target);
    EXPECT_TRUE(Holds(kCanvas, paw)) << Show(paw);
    EXPECT_FALSE(Overlap(paw, target->WorldBounds()))
        << Show(paw) << " over " << Show(target->WorldBounds());
    for (const Ref<Node>& holder : words) {
      ASSERT_TRUE(holder);
      int labels = 0;
      // Used as a walk over the active nodes: returning false for each one keeps the search going
      // to the end. Labels without text are passed over, as there is nothing to cover.
      holder->FindActive([&](Node& node) {
        const Ref<Label> label = node.Get<Label>();
        if (!label || label->GetText().empty()) return false;
        ++labels;
        // The area of the words themselves, since a label's box can be much larger than its text.
        const Rect text = WordsBounds(*label);
        EXPECT_FALSE(Overlap(paw, text))
            << Show(paw) << " over \"" << label->GetText() << "\" at " << Show(text);
        return false;
      });
      // Guards against a check that passes because the holder had no visible words, for example
      // after a change to the screen.
      EXPECT_GT(labels, 0) << holder->Path();
    }
    // Clears the focus and hides its panel, or they would still lie over the controls that the
    // test taps next.
    Overlay().Clear();
    Named("tutorialPanel")->SetActive(false);
  }

  // A control of that size at that place, over everything else.
  static Ref<Node> Placed(Vec2 centre, Vec2 size) {
    const Ref<Node> target = CreateNode("Target");
    // A high layer puts the target in front of the scene's own controls.
    target->layer = 1000;
    target->SetSize(size);
    target->SetPosition(centre);
    return target;
  }
};

TEST_F(TutorialPointerTest, ThePawStaysOnTheCanvasBesideATargetAnywhere) {
  // The canvas is centred on the origin, so its edges lie at plus and minus half. A target of
  // width 80 placed 44 from the side leaves a gap of 4, too little for a paw on that side.
  const Vec2 half = kCanvasSize / 2.f;
  const struct {
    const char* where;
    Vec2 centre;
    Vec2 size;
  } kTargets[] = {
      {"in the middle", {0, 0}, {140, 76}},
      {"at the top edge", {0, half.y - 40}, {140, 76}},
      {"at the bottom edge", {0, -half.y + 40}, {140, 76}},
      {"at the left edge", {-half.x + 44, 0}, {80, 80}},
      {"at the right edge", {half.x - 44, 0}, {80, 80}},
      {"in the upper right corner", {half.x - 44, half.y - 44}, {80, 80}},
      {"in the lower left corner", {-half.x + 44, -half.y + 44}, {80, 80}},
      {"across the whole width", {0, 0}, {640, 120}},
      {"over the whole canvas", {0, 0}, kCanvasSize},
  };
  for (const auto& target : kTargets) {
    SCOPED_TRACE(target.where);
    const Rect paw = PointAt(Placed(target.centre, target.size));
    EXPECT_TRUE(Holds(kCanvas, paw)) << Show(paw);
    // A target as large as the canvas leaves no free place, so there the paw only has to stay on
    // the canvas.
    if (target.size != kCanvasSize) {
      const Rect box{target.centre - target.size / 2.f, target.centre + target.size / 2.f};
      EXPECT_FALSE(Overlap(paw, box)) << Show(paw);
    }
  }
}

TEST_F(TutorialPointerTest, ThePawLeavesTheWordsAboveAndBelowAControlInView) {
  ExpectClear("a label under the icon", Named("Button_Mail"),
              {Named("Button_Mail"), Named("buttonVideoReward")});
  ExpectClear("the labels of the bottom bar", Named("Button_Trip"),
              {Named("Button_Trip"), Named("Button_SNS"), Named("Button_Store")});

  // The button for coming home belongs to a trip under way, so the cat has to be sent off before
  // the trip window opens.
  LeaveOnTrip(player, {"3001011"});
  player.Tap("Button_Trip");
  // Gives the window time to finish opening; positions measured during its motion would be wrong.
  player.Wait(0.6);
  const Ref<Node> come_home = Named("ButtonReturnHome");
  ExpectClear("a label over a low button", come_home,
              {Named("TravelingLeftTime"), come_home->Parent(), Named("ReturnhomeAdsSlot")});
  ExpectClear("a close button at the edge", Named("TripTicketListPanel/ButtonClose"),
              {Named("TripTicketListPanel/mainPanel")});
}

// A window's title ribbon and its close button are read and pressed too: where every side of a
// control is crowded with them, a smaller paw still finds room.
TEST_F(TutorialPointerTest, ThePawLeavesTheTitleRibbonAndTheButtonsAroundAControl) {
  player.Tap("Button_Trip");
  player.Wait(0.6);
  const Ref<Node> target = Named("TicketListTutorialTarget1");
  ASSERT_TRUE(target);
  // PointAt is used directly because ExpectClear would remove the focus, and the paw's scale is
  // still read at the end.
  const Rect paw = PointAt(target);
  const Ref<Node> title = Named("TripTicketListPanel/Title");
  ASSERT_TRUE(title);
  for (const Ref<Node>& node : {title->Parent(), Named("TripTicketListPanel/ButtonClose"),
                                Named("TicketListTutorialTarget2")}) {
    ASSERT_TRUE(node);
    // Boxes are shrunk by 8 on each side, so the paw may brush the rim of a neighbour but not
    // reach further in.
    EXPECT_FALSE(Overlap(paw, node->WorldBounds().Grown(-8)))
        << Show(paw) << " over " << node->Path() << " at " << Show(node->WorldBounds());
  }
  // A scale below 1 shows that the paw found its place by shrinking, and not because a side
  // happened to be free.
  EXPECT_LT(Named("focusIcon")->Find("Pointer")->scale.x, 1);
}

}  // namespace
}  // namespace plumtail
