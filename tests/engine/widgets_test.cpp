/*
 * Checks the engine's layout, pointer input, widgets, line breaking, animation and polygons
 * against exact numbers. Tests build a small scene from XML with Build, act through player or by
 * pushing events to Input, and read the nodes back. Game time moves on through player.Step and
 * player.Wait, so a pushed event or a started tween needs one of them before its effect is read.
 * Listener counts events and completions for the animation tests, and Lines reduces a text layout
 * to the words on its lines.
 */
#include <map>

#include "base/format.h"
#include "engine/clock.h"
#include "engine/motion/animator.h"
#include "engine/render/text_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using WidgetTest = PlayTest;

TEST_F(WidgetTest, PlacesNodesByEdgesAndThroughMirroredParents) {
  // The numbers fit a stage of 640 by 1136 units with its origin at the centre and y upwards. The
  // inset then reads left, top, right, bottom: -320 + 10 = -310 and 320 - 30 = 290 across, -568 +
  // 40 = -528 and 568 - 20 = 548 upwards.
  const Ref<Node> root = Build(R"(
      <node name="Stretched" inset="10 20 30 40"/>
      <node name="Turned" left="20" top="68" width="100" height="100" pivot="0.5" scale="-2 2" rotation="90">
        <node name="Child" x="10"/>
      </node>)");
  EXPECT_EQ(root->Find("Stretched")->WorldBounds().min, Vec2(-310, -528));
  EXPECT_EQ(root->Find("Stretched")->WorldBounds().max, Vec2(290, 548));
  // The parent's centre is (-320 + 20 + 50, 568 - 68 - 50) = (-250, 450). The child's offset (10,
  // 0) is scaled to (-20, 0) and then turned to (0, -20), which gives (-250, 430); turning before
  // scaling would give (-250, 470).
  const Ref<Node> child = root->Find("Turned/Child");
  EXPECT_LT(glm::distance(child->WorldPosition(), Vec2(-250, 430)), 0.01);
  child->SetWorldPosition({5, 6});
  EXPECT_LT(glm::distance(child->WorldPosition(), Vec2(5, 6)), 0.01);
}

TEST_F(WidgetTest, ALayoutFaultNamesItsPlace) {
  const std::pair<const char*, const char*> kCases[] = {
      {"\n<box colour='ink'/>", "no use for \"colour\""},
      {"\n<image sprite='../secret'/>", "no sprite \"../secret\""},
      {"\n<pil/>", "<pil>"},
      {"\n<node component='Nobody'/>", "Nobody"},
      {"\n<node width='wide'/>", "wide"},
      {"\n<node>", "test:2"},
  };
  const auto before = Stage::Get().Root().Children();
  for (const auto& [xml, problem] : kCases) {
    EXPECT_THAT([&] { Build(xml); },
                ThrowsMessage<FormatError>(AllOf(HasSubstr("test:2"), HasSubstr(problem))));
  }
  EXPECT_EQ(Stage::Get().Root().Children(), before);
  EXPECT_THAT([&] { Build("")->Find("Lost"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Test"), HasSubstr("Lost"))));
}

TEST_F(WidgetTest, ATapReachesOnlyWhatIsUppermostAndStillUnderThePointer) {
  const Ref<Node> root = Build(R"(
      <pill name="Button"/>
      <node name="Blocker" inset="0" block="true" active="false"/>
      <button name="Paw" y="300" area="false"><image sprite="ui/paw" width="200" hit="opaque"/></button>)");
  std::vector<std::string> taps;
  for (const char* name : {"Button", "Paw"}) {
    root->Find<Button>(name)->OnTap([&taps, name] { taps.push_back(name); });
  }
  // The drag ends 150 units above the button it began on, so it is no tap. Of the two presses
  // around the paw, (-95, 395) is 95 left of and 95 above the button's position, where the opaque
  // hit test lets it through, while (0, 270) is 30 below it and counts.
  player.Tap("Button");
  player.Drag({0, 0}, {0, 150});
  player.Tap(Vec2(-95, 395));
  player.Tap(Vec2(0, 270));
  root->Find("Button")->scale = {};
  player.Tap(Vec2(0, 0));
  root->Find("Blocker")->SetActive(true);
  root->Find("Button")->scale = Vec2(1);
  EXPECT_THROW(player.Tap("Button"), PlayError);
  EXPECT_THAT(taps, ElementsAre("Button", "Paw"));
}

TEST_F(WidgetTest, AListScrollsByDragAndWheelWithoutTappingItsRows) {
  const Ref<Node> root = Build(R"(
      <scroll name="List" width="400" height="300" flow="column" gap="20">
        <pill name="Row{i}" repeat="11" height="80"/>
      </scroll>)");
  // Eleven rows of 80 with ten gaps of 20 make 1080 units, of which the view shows 300, so the
  // content can travel 780. The drag goes up by 195, and 195 / 780 = 0.25.
  const Ref<ScrollView> list = root->Find<ScrollView>("List");
  int taps = 0;
  for (const auto& row : list->Content().Children()) row->Get<Button>()->OnTap([&] { ++taps; });
  EXPECT_EQ(root->Find("Row0")->WorldCenter().y, 110);
  player.Tap(Vec2(0, -190));  // A row lies there, but outside the view.
  player.Drag({0, -90}, {0, 105});
  EXPECT_NEAR(list->Position().y, 0.25, 0.01);
  EXPECT_EQ(taps, 0);
  player.Wheel({0, 0}, -20);
  player.Wait(2);
  EXPECT_EQ(list->Position().y, 1);
  player.Tap("Row3");
  EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, ASliderReportsOneGestureAndTabsExcludeEachOther) {
  const Ref<Node> root = Build(R"(<range name="Range" width="244" y="200"/>
      <node flow="row"><tab name="A" on="true"/><tab name="B"/></node>)");
  const Ref<Slider> slider = root->Find<Slider>("Range");
  std::string gesture;
  slider->on_drag_start = [&] { gesture += "<"; };
  slider->on_drag_end = [&] { gesture += ">"; };
  // The pointer sinks 80 units during the drag and the gesture still goes on. A value of 0.75 fits
  // a travel from -100 to 100, 22 units inside either edge: (50 + 100) / 200.
  player.Drag({-100, 200}, {50, 120});
  EXPECT_EQ(gesture, "<>");
  EXPECT_FLOAT_EQ(slider->Value(), 0.75);
  player.Tap("B");
  EXPECT_TRUE(root->Find<Toggle>("B")->IsOn() && !root->Find<Toggle>("A")->IsOn());
}

TEST_F(WidgetTest, AFieldTakesComposedAndPastedTextUpToItsLimit) {
  const Ref<TextInput> field =
      Build("<field name='Field' limit='4' placeholder='Name'/>")->Find<TextInput>("Field");
  Input::Get().Push({InputEvent::Kind::Composition, {}, "ね"});
  player.Step();
  EXPECT_EQ(player.TextOf("Field"), "ね");
  EXPECT_EQ(field->GetText(), "");
  player.Type("猫");
  // The line break is dropped, and the limit counts characters, not bytes: 猫 takes one place of
  // the four, a, b and c take the rest, and Erase then removes the c.
  player.Type("a\nbcd");
  Input::Get().Push({InputEvent::Kind::Erase});
  player.Step();
  EXPECT_EQ(field->GetText(), "猫ab");
}

TEST_F(WidgetTest, TheBackKeyIsTakenOnce) {
  player.Back();
  EXPECT_TRUE(Input::Get().TakeBackKey());
  EXPECT_FALSE(Input::Get().TakeBackKey());
}

// The lines of a text at size 20 in a box of that width.
std::vector<std::string> Lines(const char* text, float width) {
  std::vector<std::string> result;
  for (const TextRun& run : LayOutText(text, {.size = 20}, {width, INFINITY}).runs)
    result.push_back(run.text);
  return result;
}

TEST_F(WidgetTest, LinesBreakWhereEachLanguageAllows) {
  EXPECT_THAT(Lines("a small cat\nnaps", 80), ElementsAre("a small", "cat", "naps"));
  EXPECT_THAT(Lines("작은 고양이가 잔다", 100), ElementsAre("작은", "고양이가", "잔다"));
  // Five characters of 20 units fill the 100, but the sixth is a full stop, which may not begin a
  // line, so the break moves back to before ねる.
  EXPECT_THAT(Lines("ねこがねる。すや", 100), ElementsAre("ねこが", "ねる。すや"));
  EXPECT_THAT(Lines("小猫在睡觉", 60), ElementsAre("小猫在", "睡觉"));

  const TextStyle one_line{.size = 30, .wraps = false};
  // Five characters must share 120 units, so the size falls from 30 to 24. In 90 units they would
  // need 18, which is further than the text may shrink.
  EXPECT_EQ(LayOutText("小猫在睡觉", one_line, {120, 40}).size, 24);
  EXPECT_TRUE(LayOutText("小猫在睡觉", one_line, {90, 40}).overflows);
}

// Japanese and Chinese may break between any two characters; their readers see words and phrases,
// and a word or two left alone on the last line.
TEST_F(WidgetTest, JapaneseLinesBreakBetweenPhrasesAndKeepTheLastLineFull) {
  // Eighteen characters of 20 units need 360, one character more than fits. A full first line
  // would leave the exclamation mark alone on the second, so the break goes back to the end of a
  // phrase.
  EXPECT_THAT(Lines("短い動画を見てプレゼントをもらおう！", 340),
              ElementsAre("短い動画を見て", "プレゼントをもらおう！"));
  EXPECT_THAT(Lines("すももクッションx1をもらいました！", 300),
              ElementsAre("すももクッションx1を", "もらいました！"));
  EXPECT_THAT(Lines("新しいデータをダウンロードします。", 320),
              ElementsAre("新しいデータを", "ダウンロードします。"));
  EXPECT_THAT(Lines("言語を切り替えるため再起動します。", 300),
              ElementsAre("言語を切り替えるため", "再起動します。"));
  EXPECT_THAT(Lines("実績「くつろぎの場所」の報酬を受け取る", 360),
              ElementsAre("実績「くつろぎの場所」の", "報酬を受け取る"));
  EXPECT_THAT(Lines("箱がもらえます。自動更新はされません。", 190),
              ElementsAre("箱がもらえます。", "自動更新は", "されません。"));
  // No line begins with a small kana or the long-vowel mark.
  EXPECT_THAT(Lines("ダウンロード", 80), ElementsAre("ダウン", "ロード"));

  // A label of one line shrinks before it wraps; one in English still wraps between its words.
  const TextStyle label{.size = 32, .line_height = 1.1f};
  const TextLayout farewell = LayOutText("いってらっしゃい！", label, {268, 70});
  EXPECT_EQ(farewell.runs.size(), 1);
  EXPECT_LT(farewell.size, 32);
  EXPECT_FALSE(farewell.overflows);
  EXPECT_EQ(LayOutText("Have a nice trip", label, {200, 70}).runs.size(), 2);
}

// Counts the Landed events that reach its node. The tween tests use it as the owner of their
// tweens and raise count from the completions.
class Listener : public Component {
 public:
  int count = 0;
  void OnCreate() override {
    Handle("Landed", [this] { ++count; });
  }
};

TEST_F(WidgetTest, AnAnimatorPlaysClipsAndSendsEventsUpwards) {
  const Ref<Node> root = Build(R"(
      <node name="Ball" y="10">
        <animator>
          <clip name="drop" length="1" next="rest">
            <track property="y" keys="0:100 1:0" ease="linear"/>
            <event send="Landed"/>
          </clip>
          <clip name="rest" length="1" loop="true"/>
          <flag name="falls" on="drop" off="rest"/>
        </animator>
      </node>)");
  const Ref<Listener> listener = root->Add<Listener>();
  const Ref<Animator> animator = root->Find<Animator>("Ball");
  animator->SetFlag("falls", true);
  player.Wait(0.5);
  // Setting a flag to the value it already has must not start the clip again. Half way through
  // drop the track gives 50, which is added to the node's own y of 10.
  animator->SetFlag("falls", true);
  EXPECT_NEAR(animator->Owner().Position().y, 60, 1);
  player.Wait(3);
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(animator->Playing(), "rest");
}

TEST_F(WidgetTest, ANewTweenReplacesTheOldOneWhoseCompletionIsDropped) {
  const Ref<Listener> owner = CreateNode("Node")->Add<Listener>();
  Node& node = owner->Owner();
  owner->ScaleTo(node, Vec2(5), {.seconds = 1, .done = [&] { owner->count += 10; }});
  owner->ScaleTo(node, Vec2(2),
                 {.seconds = 0.5, .ease = Ease::OutBack, .done = [&] { ++owner->count; }});
  owner->MoveTo(node, {100, 0}, {1, Ease::Linear, Loop::PingPong});
  // The second scale tween replaces the first but leaves the move alone. By now the move has gone
  // to 100 and come back by 75, so it is stopped at 25 and must stay there for the next second.
  player.Wait(1.75);
  StopTweens(node);
  player.Wait(1);
  EXPECT_EQ(node.scale, Vec2(2));
  EXPECT_EQ(owner->count, 1);
  EXPECT_NEAR(node.Position().x, 25, 2);
}

// Slow motion moves in steps shared by every rate that divides another, so that frames between
// them have nothing to draw; a stepped tween still ends on time.
TEST_F(WidgetTest, SteppedMotionMovesOnlyAtItsSharedSteps) {
  // A node that drifts along x at 100 units a second, in that many steps a second.
  const auto drifting = [](const std::string& name, const std::string& steps) {
    return "<node name='" + name + "'><animator start='drift'>" +
           "<clip name='drift' length='2' loop='true' steps='" + steps + "'>" +
           "<track property='x' keys='0:0 2:200' ease='linear'/></clip></animator></node>";
  };
  const Ref<Node> root =
      Build(drifting("Slow", "15") + drifting("Quick", "30") + drifting("Smooth", "0"));
  const Ref<Listener> owner = CreateNode("Walker")->Add<Listener>();
  Node& walker = owner->Owner();
  owner->MoveTo(walker, {100, 0},
                {.seconds = 0.5,
                 .ease = Ease::Linear,
                 .done = [&] { ++owner->count; },
                 .steps_a_second = Clock::kSceneryStepsASecond});
  // Half a second is 30 frames, and one of them is spent here, so the walker is expected to arrive
  // about 29 frames into the loop.
  player.Step();
  const auto x = [&](const char* name) { return root->Find(name)->Position().x; };
  std::map<std::string, int> moves;
  int frames_to_end = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float slow = x("Slow");
    const float quick = x("Quick");
    const float smooth = x("Smooth");
    const float walked = walker.Position().x;
    player.Step();
    if (owner->count == 0) ++frames_to_end;
    const bool slow_moved = x("Slow") != slow;
    moves["Slow"] += slow_moved;
    moves["Quick"] += x("Quick") != quick;
    moves["Smooth"] += x("Smooth") != smooth;
    moves["Walker"] += walker.Position().x != walked;
    // Every step of the 15-a-second clip has to fall on a step of the 30-a-second one; otherwise
    // their moves would be spread over more frames.
    if (slow_moved) {
      EXPECT_NE(x("Quick"), quick) << "frame " << frame;
    }
  }
  EXPECT_NEAR(moves["Slow"], 15, 1);
  EXPECT_NEAR(moves["Quick"], 30, 1);
  EXPECT_EQ(moves["Smooth"], 60);
  EXPECT_NEAR(moves["Walker"], 8, 1);
  EXPECT_EQ(walker.Position().x, 100);
  EXPECT_EQ(owner->count, 1);
  EXPECT_NEAR(frames_to_end, 29, 1);
}

TEST(PolygonTest, TouchingIsNotOverlapping) {
  const auto diamond = [](Vec2 c) {
    return Polygon{c + Vec2(72, 0), c + Vec2(0, -36), c + Vec2(-72, 0), c + Vec2(0, 36)};
  };
  // The second diamond has the corners (0, 36) and (72, 0) in common with the first, so the two
  // share a whole edge without sharing any area.
  EXPECT_FALSE(PolygonsOverlap(diamond({0, 0}), diamond({72, 36})));
  EXPECT_TRUE(PolygonsOverlap(diamond({0, 0}), diamond({70, 35})));
  // A point is inside while |x| / 72 + |y| / 36 is below 1: (30, 20) gives 0.97 and (40, 20) gives
  // 1.11.
  EXPECT_TRUE(PolygonContains(diamond({0, 0}), {30, 20}));
  EXPECT_FALSE(PolygonContains(diamond({0, 0}), {40, 20}));
}

}  // namespace
}  // namespace plumtail
