#include "engine/render/text_layout.h"

#include <fmt/format.h>

#include <random>

#include "base/text.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using TextLayoutTest = PlayTest;

constexpr float kTolerance = 0.5f;
const float kWidths[] = {1, 24, 60, 140, 476, INFINITY};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\r'; }

std::u32string WithoutBlanks(std::u32string characters) {
  std::erase_if(characters, IsBlank);
  return characters;
}

float WidthOnOneLine(std::u32string_view characters, float size) {
  const TextStyle style{.size = size, .min_size = size, .wraps = false, .has_markup = false};
  return LayOutText(EncodeUtf8(characters), style, {INFINITY, INFINITY}).extent.x;
}

// What any text must come to at any width: every character drawn once and in order, and no line
// wider than the box unless it holds a single character with the marks of no width after it.
void ExpectSound(const std::string& text, const TextStyle& style, float width) {
  SCOPED_TRACE(fmt::format("\"{}\" at a width of {}, {}", text, width,
                           style.wraps ? "wrapping" : "on one line"));
  const TextLayout layout = LayOutText(text, style, {width, INFINITY});
  std::u32string drawn;
  std::vector<std::u32string> lines;
  float line_y = NAN;
  for (const TextRun& run : layout.runs) {
    if (run.start.y != line_y) lines.emplace_back();
    line_y = run.start.y;
    lines.back() += DecodeUtf8(run.text);
    drawn += DecodeUtf8(run.text);
  }
  const std::u32string plain = DecodeUtf8(style.has_markup ? PlainText(text) : text);
  EXPECT_EQ(EncodeUtf8(WithoutBlanks(drawn)), EncodeUtf8(WithoutBlanks(plain)));
  // A mark of no width stays with the character that it marks.
  for (size_t at = 0; const std::u32string& line : lines) {
    at = plain.find(line, at);
    ASSERT_NE(at, std::u32string::npos);
    if (at > 0 && !IsBlank(plain[at - 1])) {
      EXPECT_GT(WidthOnOneLine(line.substr(0, 1), 20), 0);
    }
    at += line.size();
  }
  EXPECT_GE(layout.size, style.min_size);
  EXPECT_LE(layout.size, style.size);
  if (!style.wraps) {
    EXPECT_LE(lines.size(), 1 + static_cast<size_t>(std::ranges::count(text, '\n')));
    return;
  }
  for (const std::u32string& line : lines) {
    const std::u32string ink = line.substr(0, line.find_last_not_of(U" \n\r") + 1);
    if (WidthOnOneLine(ink, layout.size) <= width + kTolerance) continue;
    EXPECT_EQ(
        WidthOnOneLine(WithoutBlanks(ink.substr(std::min<size_t>(1, ink.size()))), layout.size), 0)
        << "A line of \"" << EncodeUtf8(ink) << "\" is wider than the box";
  }
}

// Every script the game speaks, the wide forms and marks of Japanese and Chinese with and without
// kana or kanji beside them, and the texts that players bring.
TEST_F(TextLayoutTest, AnyTextLaysOutSoundlyAtAnyWidth) {
  const char* const kTexts[] = {
      "",
      "a",
      "猫",
      " ",
      "\n",
      "Ｍｉｋｉ",
      "Hi!Ａ",
      "a-Ｂ",
      "Ｍｉｋｉ and Tama",
      "Tap「OK」now",
      "「OK」",
      "Tap『OK』、then、。",
      "（１２３）",
      "ＡＢＣ。ねこ",
      "Miki「ねこ」Ｍｉｋｉ",
      "A small cat naps in the sun.",
      "작은 고양이가 잔다",
      "고양이「Ｍｉｋｉ」",
      "ねこがねる。すや",
      "短い動画を見てプレゼントをもらおう！",
      "小猫在睡觉，「好」！",
      "Ｍｉｋｉ小猫",
      "e\u0301te\u0301 cafe\u0301",
      "\u0301\u0301",
      "ね\u3099こ",
      "🐱🐈 cats 🐾",
      "👩‍👩‍👧 家族",
      "ーっゃ",
      "Supercalifragilisticexpialidocious-and-some-more-letters-still",
      "ｓｕｐｅｒｃａｌｉｆｒａｇｉｌｉｓｔｉｃｅｘｐｉａｌｉｄｏｃｉｏｕｓ",
      "すももクッションx1をもらいました！",
      "Two\nlines\n\nand a gap ",
      "<color=#ff0000>Ｍｉｋｉ</color>「OK」",
      "\xff\xfe broken \xc3",
  };
  for (const bool wraps : {true, false}) {
    const TextStyle style{.wraps = wraps};
    for (const char* text : kTexts) {
      for (const float width : kWidths) ExpectSound(text, style, width);
    }
  }
}

// A name is kept whole where it fits, in whatever letters it is written.
TEST_F(TextLayoutTest, WideFormsBreakOnlyWhereTheyMust) {
  const TextStyle style{.size = 20};
  const auto lines = [&](const char* text, float width) {
    std::vector<std::string> result;
    for (const TextRun& run : LayOutText(text, style, {width, INFINITY}).runs)
      result.push_back(run.text);
    return result;
  };
  EXPECT_THAT(lines("Ｍｉｋｉ", 200), testing::ElementsAre("Ｍｉｋｉ"));
  EXPECT_THAT(lines("Tap「OK」now", 200), testing::ElementsAre("Tap「OK」now"));
  EXPECT_THAT(lines("Hello Ｍｉｋｉ", 120), testing::ElementsAre("Hello", "Ｍｉｋｉ"));
}

// Texts drawn from the same troublesome characters, each laid out as a label and as a paragraph.
TEST_F(TextLayoutTest, RandomTextsLayOutSoundly) {
  constexpr int kTexts = 400;
  constexpr size_t kLongest = 24;
  const std::u32string_view kAlphabet =
      U"aZ9 "
      U"-.!"
      U"\n\r\tＭｉＡ０。、「」『』（）！？ー・〜가힣ねをはっゃーカタ猫動画\u0301\u3099🐱\u200d"
      U"\ufe0f";
  const char* const kPieces[] = {"<color=#123456>", "</color>", "<color=", "<", "\xff", "\xc3"};
  std::mt19937 chance(51);
  const auto below = [&](size_t count) { return chance() % count; };
  for (int made = 0; made < kTexts; ++made) {
    std::string text;
    for (size_t length = below(kLongest + 1); length > 0; --length) {
      text += below(8) == 0 ? std::string(kPieces[below(std::size(kPieces))])
                            : EncodeUtf8(kAlphabet.substr(below(kAlphabet.size()), 1));
    }
    const TextStyle style{.wraps = below(4) != 0, .has_markup = below(2) == 0};
    ExpectSound(text, style, kWidths[below(std::size(kWidths))]);
  }
}

}  // namespace
}  // namespace plumtail
