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
// A mark after a space, or after a character that lets a line end whatever follows, marks nothing,
// and a line may begin with it.
bool MarksNothingAfter(char32_t c) {
  return IsBlank(c) ||
         std::u32string_view(U"\v\f\u0085\u200b\u2028\u2029").find(c) != std::u32string::npos;
}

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
    if (at > 0 && !MarksNothingAfter(plain[at - 1])) {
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

// The texts that players bring hold any character of Unicode: each of every class below is laid
// out as a paragraph in a box as narrow as can be, where a line ends wherever it may, and as wide
// as a dialogue's.
const float kNarrowAndWide[] = {1, 476};

void ExpectSoundAtEachWidth(const std::u32string& text) {
  const std::vector<uint32_t> codes(text.begin(), text.end());
  SCOPED_TRACE(fmt::format("U+{:04X}", fmt::join(codes, " U+")));
  const TextStyle style{};
  for (const float width : kNarrowAndWide) ExpectSound(EncodeUtf8(text), style, width);
}

bool IsSurrogate(char32_t c) { return c >= 0xd800 && c <= 0xdfff; }

TEST_F(TextLayoutTest, EveryCharacterOfTheBasicPlaneAloneBetweenLettersAndDoubled) {
  for (char32_t c = 0; c <= 0xffff; ++c) {
    if (IsSurrogate(c)) continue;
    ExpectSoundAtEachWidth({c});
    // Between Latin letters and between Japanese ones, whose lines follow rules of their own.
    ExpectSoundAtEachWidth(c % 2 == 0 ? std::u32string{U'a', c, U'z'}
                                      : std::u32string{U'ね', c, U'猫'});
    ExpectSoundAtEachWidth({c, c});
    if (HasFailure()) return;
  }
}

// Every character of the plane of emoji and game symbols, and a sample of the rest.
TEST_F(TextLayoutTest, CharactersOfTheOtherPlanesAloneAndBesideLetters) {
  constexpr char32_t kSampleStep = 61;
  std::vector<char32_t> characters;
  for (char32_t c = 0x1f000; c <= 0x1ffff; ++c) characters.push_back(c);
  for (char32_t c = 0x10000 + kSampleStep / 2; c <= 0x10ffff; c += kSampleStep) {
    if (c < 0x1f000 || c > 0x1ffff) characters.push_back(c);
  }
  for (const char32_t c : characters) {
    ExpectSoundAtEachWidth({c});
    ExpectSoundAtEachWidth({U'a', c});
    ExpectSoundAtEachWidth({c, U'猫'});
    if (HasFailure()) return;
  }
}

TEST_F(TextLayoutTest, NoncharactersInsideAName) {
  std::vector<char32_t> noncharacters;
  for (char32_t c = 0xfdd0; c <= 0xfdef; ++c) noncharacters.push_back(c);
  for (char32_t plane = 0; plane <= 0x10; ++plane) {
    noncharacters.push_back(plane << 16 | 0xfffe);
    noncharacters.push_back(plane << 16 | 0xffff);
  }
  for (const char32_t c : noncharacters) {
    ExpectSoundAtEachWidth(U"Mi" + std::u32string{c} + U"ki");
    ExpectSoundAtEachWidth(U"ミ" + std::u32string{c} + U"ケ");
  }
}

// The characters that join others or pair with them, and what they join: every triple of one or
// two of each kind, and triples drawn at random from all of them.
TEST_F(TextLayoutTest, TriplesOfCharactersThatJoinOrPair) {
  const std::u32string kinds =
      U"a猫가1\U0001F431\U0001F469\u2764\U0001F3F4"  // What the others join or mark.
      U"\U0001F1EF\U0001F1F5\u200d\u200c"            // Regional indicators, the joiners.
      U"\ufe0e\ufe0f\U000E0100"                      // Variation selectors.
      U"\U0001F3FB\U0001F3FF"                        // Skin tones.
      U"\U000E0067\U000E007F"                        // Tags, and their end.
      U"\u0301\u3099\u20e3\ufffd\ufeff"              // Marks, the replacement and the BOM.
      U" \u00a0\u2003\u200b\u3000\t\u2028\u2029"     // Spaces and separators.
      U"\u200f\u202e\u2067\u2069";                   // Bidirectional controls.
  std::u32string all = kinds;
  const auto add = [&](char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) all += c;
  };
  add(0x1f1e6, 0x1f1ff);  // Every regional indicator,
  add(0xfe00, 0xfe0f);    // variation selector,
  add(0xe0100, 0xe01ef);
  add(0x1f3fb, 0x1f3ff);  // skin tone,
  add(0xe0001, 0xe0001);  // tag,
  add(0xe0020, 0xe007f);
  add(0x300, 0x36f);  // the combining marks of Latin and some of other scripts,
  all += U"\u0345\u0489\u05b0\u0610\u064b\u093c\u0e31\u1ab0\u1dc0\u20d0\u302a\ufe20";
  add(0x2000, 0x200a);  // every kind of space,
  all += U"\u1680\u180e\u202f\u205f\n\r\v\f\u0085";
  add(0x200e, 0x200f);  // and every bidirectional control.
  add(0x202a, 0x202e);
  add(0x2066, 0x2069);
  all += U"\u061c";
  for (const char32_t a : kinds) {
    for (const char32_t b : kinds) {
      for (const char32_t c : kinds) ExpectSoundAtEachWidth({a, b, c});
    }
  }
  constexpr int kDrawn = 20000;
  std::mt19937 chance(39);
  const auto any = [&] { return all[chance() % all.size()]; };
  for (int drawn = 0; drawn < kDrawn; ++drawn) {
    ExpectSoundAtEachWidth({any(), any(), any()});
  }
}

}  // namespace
}  // namespace plumtail
