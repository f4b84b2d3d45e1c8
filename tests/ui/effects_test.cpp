/*
 * Exercises on-screen effects, screen fitting, helper components set up in markup, the pager,
 * typed text and reward looks. Tests spawn an effect by name or build nodes from markup, then act
 * through `player`, whose waits, taps and drags move the scene on, and check the nodes, texts and
 * positions that result. Callbacks are gathered in local counters or lists, so a test can tell how
 * often and in what order they ran.
 */
#include "drive/screen.h"
#include "engine/os/display.h"
#include "engine/widgets/label.h"
#include "support/core_test.h"
#include "ui/effects/fx_manager.h"
#include "ui/effects/screen_fit.h"
#include "ui/views/pager.h"
#include "ui/views/reward_look.h"
#include "ui/views/typing_text.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using EffectsTest = CoreTest;

TEST_F(EffectsTest, HeartsFlyFromAFixedPoolAndHideOnArrival) {
  FX_manager::Instance().ShowCash({}, {}, 0);
  player.Absent("FlyingStar");
  FX_manager::Instance().ShowHeart({10, 20}, {0, 500}, 1);
  EXPECT_EQ(screen::Matches("FlyingHeart").at(0)->WorldPosition(), Vec2(10, 20));
  FX_manager::Instance().ShowHeart({10, 20}, {0, 500}, 1000);
  EXPECT_EQ(screen::Matches("FlyingHeart").size(), 30u);
  player.Wait(1.3);
  player.Absent("FlyingHeart");
}

TEST_F(EffectsTest, TheTouchEffectShowsWhereThePressWasAndThenGoes) {
  Instantiate("TouchEffect");
  player.Tap(Vec2(30, -40));
  EXPECT_EQ(screen::Matches("Burst").at(0)->WorldPosition(), Vec2(30, -40));
  player.Wait(2);
  player.Absent("Burst");
}

TEST_F(EffectsTest, TheDesignIsFittedToOtherScreens) {
  const Rect phone = CameraAspectComponents::ViewportFor({1080, 1920});
  EXPECT_EQ(std::pair(phone.min, phone.max), std::pair(Vec2(0), Vec2(1)));
  // At 9:16 the exact margin would be (1 - 607.5 / 1920) / 2 = 0.3418, but 0.34 is expected to
  // within a millionth, so a more precise formula would fail here.
  EXPECT_NEAR(CameraAspectComponents::ViewportFor({1920, 1080}).min.x, 0.34, 1e-6);
  EXPECT_FLOAT_EQ(CameraAspectComponents2::OrthographicSizeFor({1000, 2000}), 640);
  Build("<node name='Camera' component='CameraAspectComponents2'/>");
  Display& display = Display::Get();
  const Color bars = display.Bars();
  display.fit_canvas({1080, 1920});
  EXPECT_EQ(display.Bars(), bars);
  // 1000 by 2000 is narrower than 9:16, so the canvas keeps the full width and the bars change
  // colour; the 9:16 size before it left them alone.
  const Rect narrow = display.fit_canvas({1000, 2000});
  EXPECT_EQ(display.Bars(), Color(0, 0, 0, 0.1f));
  EXPECT_EQ(std::pair(narrow.min.x, narrow.max.x), std::pair(0.f, 1000.f));

  const Ref<UIResizer> resizer =
      Build("<node name='A' inset='0' component='UIResizer'/>")->Find<UIResizer>("A");
  EXPECT_EQ(resizer->Owner().Size().y, 1136 - 320);
  resizer->FitTo({1080, 2340});
  EXPECT_EQ(resizer->Owner().Size().y, 1136 - 460);
}

TEST_F(EffectsTest, LayoutHelpersWorkWithNoCodeBehindThem) {
  const Ref<Node> root = Build(R"(
      <text name="Words" text="old" component="UIFontChanger" text-id="3"/>
      <text name="Unknown" text="kept" component="UIFontChanger" text-id="no such text"/>
      <node name="Mover" x="5" component="UITweenAnimation UIAnimatorSelfDisable" to="100 0" seconds="0.2"/>
      <pill name="Hide" send="SendMessageOnComplete2" component="UISendMessage UIPlaySound"
            target2="Mover" call2="DisableSelf" sound="bell" sound-on-start="true"/>)");
  // Longer than the 0.2 second tween, so Mover has arrived before its position is read.
  player.Wait(0.3);
  EXPECT_EQ(player.TextOf("Words") + player.TextOf("Unknown"), "Cancelkept");
  EXPECT_EQ(root->Find("Mover")->Position().x, 100);
  player.Tap("Hide");
  player.Absent("Mover");
  // Switching the node off also puts it back at its starting x, and the root still finds it while
  // it is hidden.
  EXPECT_EQ(root->Find("Mover")->Position().x, 5);
  EXPECT_THAT(sounds, ElementsAre("bell"));
}

TEST_F(EffectsTest, ThePagerTurnsByArrowAndSliderWithinItsPages) {
  const Ref<Pager> pager = Build("<pager width='540'/>")->Find<Pager>("Pager");
  std::vector<int> turns;
  pager->on_turn = [&](int page) { turns.push_back(page); };
  // Pages count from 0: 49 items give a last page of 2, which the label shows as 3/3. The callback
  // is already set, so a turn reported by Show itself would appear in `turns`.
  pager->Show(0, Pager::LastPageOf(49));
  player.Tap("ButtonPreviousPage");
  player.Tap("ButtonNextPage");
  player.Drag(player.Reach("Knob"), {300, 0});
  player.Tap("ButtonNextPage");
  // Previous on page 0 and next on page 2 report nothing; the arrow to 1 and the drag to 2 do.
  EXPECT_THAT(turns, ElementsAre(1, 2));
  player.Expect("pageNumber", "3/3");
  Shot("pager");
}

TEST_F(EffectsTest, TextIsTypedByCharacterAndFinishesOnce) {
  const Ref<TypingText> typing =
      Build("<text name='Line' component='TypingText'/>")->Find<TypingText>("Line");
  int finished = 0;
  typing->Type("<color=#f00>고양이</color>가 잔다", [&] { ++finished; });
  player.Wait(0.05);
  // The colour tag uses up no typing time, and a three-byte Hangul character is not split.
  EXPECT_EQ(player.TextOf("Line"), "고양");
  typing->Finish();
  // Gives leftover typing the time to run on, which would make `finished` 2.
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Line"), "고양이가 잔다");
  EXPECT_EQ(finished, 1);
}

TEST_F(EffectsTest, EveryKindOfRewardHasANameAndAnIconOrNoLook) {
  using enum RewardTypes;
  for (const auto& [type, id] : {std::pair(STAR, 0),
                                 {HEART, 0},
                                 {POST_ADD, 0},
                                 {CONSUMABLE_ITEM, 9},
                                 {FURNITURE, 1001},
                                 {WALLPAPER, 2001},
                                 {AREA, 3001}}) {
    const RewardLook look = RewardLook::Of(type, id).value();
    EXPECT_TRUE(look.icon && !look.name.empty()) << static_cast<int>(type);
  }
  // One look among the three is enough to fail. FURNITURE has a look for 1001 above but none for
  // 1, so the id counts as well as the kind.
  EXPECT_FALSE(RewardLook::Of(FILM, 1) || RewardLook::Of(FURNITURE, 1) ||
               RewardLook::Of(CONSUMABLE_ITEM, 999));
}

}  // namespace
}  // namespace plumtail
