/*
 * Pins down the small helpers that read table cells, write numbers, shuffle lists and place nodes.
 * The string and array tests call plain functions, while the node tests build their nodes from a
 * line of markup and compare world bounds as well as stored values. Malformed cells mostly throw
 * FormatError, so the few readers that fall back to a default have cases of their own.
 */
#include "base/format.h"
#include "core/extensions/array_extensions.h"
#include "core/extensions/node_extensions.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "engine/widgets/label.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

TEST(StringExtensionsTest, ReadsCells) {
  // Empty parts are dropped, but a part that is not a number throws and does not turn into 0.
  EXPECT_THAT(ToInts("3||5|"), ElementsAre(3, 5));
  EXPECT_THROW(ToInts("3|x"), FormatError);
  // Too large for 16 bits, whose highest value is 32767.
  EXPECT_THROW(ToShort("40000"), FormatError);
  EXPECT_EQ(ToDouble(" 1,234.5 "), 1234.5);
  // Unlike the number readers, this one answers a word it does not take with NONE.
  EXPECT_EQ(ToRewardType("Heart"), RewardTypes::NONE);
  // The fourth part is ignored: the colour comes out opaque.
  EXPECT_EQ(ToColor("255, 0, 255, 9"), (Color{1, 0, 1, 1}));
  // Six digits set red, green and blue only; the alpha of the colour passed in, 0.5, is kept.
  EXPECT_EQ(FromString({0, 0, 0, 0.5f}, "ff0000"), (Color{1, 0, 0, 0.5f}));
  // Eight digits carry the alpha as well: hexadecimal 80 is 128.
  EXPECT_EQ(StringColor("FF000080").a, 128 / 255.f);
  EXPECT_THROW(StringColor("F00"), FormatError);
  EXPECT_EQ(ToString2DateTime("20190101000000100"), DateTime(2019, 1, 1, 0, 0, 0, 100));
}

TEST(StringExtensionsTest, APairIsTheFirstTwoDecimals) {
  // Only numbers with a decimal point count, so the 7 is skipped, and so is the 9.0 as a third. In
  // "1.5-2.5 3.5" the first number runs straight into the next one's sign and is passed over. With
  // fewer than two left, the result is (0, 0).
  const std::pair<const char*, Vec2> cases[] = {{"(1.5, -2.0)", {1.5f, -2}},
                                                {"x 7 .5\n+2.25 9.0", {0.5f, 2.25f}},
                                                {"1.5-2.5 3.5", {-2.5f, 3.5f}},
                                                {"(1, 2.0)", {0, 0}}};
  for (const auto& [text, pair] : cases) EXPECT_EQ(ToVector2(text), pair) << text;
}

TEST(StringExtensionsTest, ReadsListsAndTexts) {
  // The second number is one more than 32 bits can hold with a sign.
  EXPECT_THAT(ToInt64s("1|2147483648"), ElementsAre(1, int64_t{2147483648}));
  EXPECT_THAT(ToSingles("1.5||-2"), ElementsAre(1.5f, -2.f));
  EXPECT_THAT(ToDoubles("1,000.25"), ElementsAre(1000.25));
  EXPECT_THAT(ToBooleans("True| false |TRUE"), ElementsAre(true, false, true));
  EXPECT_THAT(ToStrings("a||b c|"), ElementsAre("a", "b c"));
  EXPECT_THROW(ToBooleans("True|yes"), FormatError);
  EXPECT_THROW(ToInt64("12a"), FormatError);

  // Returns the two texts as written, with the plus sign and without a leading zero. Where
  // ToVector2 falls back to zeros, this returns nothing.
  EXPECT_THAT(ToPair("at (+1.50, -.5)"), testing::Optional(testing::Pair("+1.50", "-.5")));
  EXPECT_EQ(ToPair("(1, 2)"), std::nullopt);

  EXPECT_EQ(ToReplaceNewline("one[/]two"), "one\ntwo");
  EXPECT_EQ(FromTaggedString("a[br]b[BR]c[Br]d[bR]e"), "a\nb\nc\nd\ne");
  // Removes spaces alone; the tab stays.
  EXPECT_EQ(ToReplaceNoneSpace(" a b\tc "), "ab\tc");
  const DateTime moment(2019, 1, 1, 0, 0, 0, 100);
  EXPECT_EQ(ToDateTime2String(moment), "20190101000000100");
  // One digit short of the 17 that the form needs, so the milliseconds are incomplete.
  EXPECT_THROW(ToString2DateTime("2019010100000010"), FormatError);
  EXPECT_EQ(ExceptionMessage("Plum_Share.Storage", "full"),
            "#BrimException# Plum_Share.Storage.full");
}

TEST(StringExtensionsTest, WritesNumbers) {
  EXPECT_EQ(FromNumber(0), "0");
  EXPECT_EQ(FromNumber(-1234567), "-1,234,567");
  // Rounds to 0 and drops the minus sign with it.
  EXPECT_EQ(FromNumber(-0.4f), "0");
  // A half goes up to 3, where rounding to even would give 2.
  EXPECT_EQ(FromNumber(2.5f), "3");
  EXPECT_EQ(FromNumberWithPoint(0), "0.0");
  EXPECT_EQ(FromNumberWithPoint(-0.5f), "-0.5");
  EXPECT_EQ(FromNumberWithPoint(1234.56f), "1,234.6");
  // Minutes are not carried over into hours: 3605 = 60 * 60 + 5.
  EXPECT_EQ(FromTimeSeconds(3605), "60:05");
  EXPECT_EQ(FromTimeSeconds(59), "0:59");
  EXPECT_EQ(FromTimeSeconds(60), "1:00");
  EXPECT_EQ(FromNumber(999), "999");
  EXPECT_EQ(FromNumber(1000), "1,000");
  EXPECT_EQ(FromNumberWithPoint(0.5f), "0.5");
}

TEST(ArrayExtensionsTest, ShufflingKeepsTheElements) {
  const std::vector sorted = Concat(std::vector{1, 2, 3, 4}, std::array{5, 6}, std::vector{7, 8});
  // A fixed seed keeps the test steady: a free shuffle of eight elements leaves them in order once
  // in 40320 runs.
  SeedChance(1);
  std::vector list = sorted;
  EXPECT_NE(ToShuffleList(list), sorted);
  EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

  std::array one{"only"};
  // The shuffle works in place and returns the very array it was given, even when there is nothing
  // to swap.
  EXPECT_EQ(&ToShuffleArray(one), &one);
  EXPECT_THAT(one, ElementsAre("only"));
}

using NodeExtensionsTest = PlayTest;

TEST_F(NodeExtensionsTest, AnEdgeMovesAlone) {
  const Ref<Node> node = Build("<node name='List' inset='10'/>")->Find("List");
  SetTop(*node, 372);
  SetLeft(*node, 20);
  EXPECT_EQ(GetTop(*node), 372);
  // The y axis points up, so the top inset is taken off the maximum and the bottom inset added to
  // the minimum. The two edges that were not set keep their 10.
  EXPECT_EQ(node->WorldBounds().min, kCanvas.min + Vec2(20, 10));
  EXPECT_EQ(node->WorldBounds().max, kCanvas.max - Vec2(10, 372));

  SetRight(*node, 30);
  SetBottom(*node, 40);
  EXPECT_EQ(GetLeft(*node), 20);
  EXPECT_EQ(GetRight(*node), 30);
  EXPECT_EQ(GetBottom(*node), 40);
  EXPECT_EQ(GetTop(*node), 372);
  EXPECT_EQ(node->WorldBounds().min, kCanvas.min + Vec2(20, 40));
  EXPECT_EQ(node->WorldBounds().max, kCanvas.max - Vec2(30, 372));
}

TEST_F(NodeExtensionsTest, TheSlidesOnlyWriteToTheLog) {
  const Ref<Node> node = Build("<node name='Panel' x='12' y='34'/>")->Find("Panel");
  bool done = false;
  Animation_SlideIn(*node, true, [&] { done = true; });
  Animation_SlideOut(*node, [&] { done = true; });
  player.Wait(1);
  // The callbacks are never run and the node stays put, so code that waits for a slide to finish
  // would wait for ever.
  EXPECT_FALSE(done);
  EXPECT_EQ(node->Position(), Vec2(12, 34));
  EXPECT_TRUE(WasLogged("Animation_SlideIn : Panel"));
  EXPECT_TRUE(WasLogged("Animation_SlideOut : Panel / target position : (640.0, 34.0)"));
}

TEST_F(NodeExtensionsTest, ACopyTakesItsPlaceAmongTheChildrenAndAStretchedOneFillsItsParent) {
  const Ref<Node> parent =
      Build("<node name='P' width='200' height='100'><node name='Old'/></node>")->Find("P");
  Layouts::Get().Library().Add("copies", R"(<layouts>
      <node name="Small" x="30" y="9" width="10" height="20" scale="2"/>
      <node name="Wide" inset="5 10 15 20"/></layouts>)");
  // Index 0 goes before the existing child, while 99 lies past the end and puts the copy last.
  const Ref<Node> small = Instantiate_To("Small", *parent, 0);
  const Ref<Node> wide = Instantiate_To("Wide", *parent, 99);
  EXPECT_THAT(parent->Children(), ElementsAre(small, parent->Find("Old"), wide));
  // The copy drops its own position and scale: centred at 1, a box of 10 by 20 reaches (5, 10),
  // where the scale of 2 would reach (10, 20).
  EXPECT_EQ(small->WorldBounds().max, Vec2(5, 10));
  // The insets are dropped too, so the stretched copy matches its parent's edges.
  EXPECT_EQ(wide->WorldBounds().min, parent->WorldBounds().min);
  EXPECT_EQ(wide->WorldBounds().max, parent->WorldBounds().max);

  ScreenOut(*small, true);
  // Moves the node one full canvas width to the left.
  EXPECT_EQ(small->Position(), Vec2(-kCanvasSize.x, 0));
}

TEST_F(NodeExtensionsTest, ATextsBoxTakesTheHeightOfTheTextEitherWay) {
  // The box starts far too tall and must shrink to one line, then grow for the longer text. The
  // width stays at 120, so the text wraps and does not widen the box.
  const Ref<Label> label =
      Build("<text name='T' width='120' height='300' text='Hi'/>")->Find<Label>("T");
  Reset_Height(*label);
  const Vec2 one_line = label->Owner().Size();
  EXPECT_EQ(one_line.x, 120);
  EXPECT_LT(one_line.y, 60);
  label->SetText("A cat went out to see the world, and sent a picture home every day.");
  Reset_Height(*label);
  EXPECT_FALSE(label->Overflows());
  EXPECT_EQ(label->Owner().Size().x, 120);
  EXPECT_GT(label->Owner().Size().y, 2 * one_line.y);
}

TEST_F(NodeExtensionsTest, ATextureBecomesASpriteOfItsSize) {
  EXPECT_EQ(toSprite(Bitmap(8, 4))->Size(), Vec2(8, 4));
  // Takes a sprite, in spite of its name, and gives back the picture with its width of 8.
  EXPECT_EQ(MainSystem::ConvertToSprite(*toSprite(Bitmap(8, 4))).width, 8);
}

}  // namespace
}  // namespace plumtail
