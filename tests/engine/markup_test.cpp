#include <fmt/format.h>

#include <random>

#include "base/text.h"
#include "engine/render/text_layout.h"
#include "engine/widgets/label.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using MarkupTest = PlayTest;

// What a player may type that the markup reads, or that looks like it.
const char* const kMarkupLike[] = {
    "</color>",
    "<color=x>",
    "<color=#ff0000>red",
    "<color=>",
    "<color=#a8629b>",
    "<b>",
    "<",
    ">",
    "<<",
    "<<<",
    "<</color>",
    "&lt;",
    "&amp;lt;",
    "</color></color><color=#fff>",
    "<color",
    "color=>",
    "x<",
    "</color",
    "[/]",
    "[br]",
    "[name]",
    "{0}",
    "{{",
    "<\n>",
    "猫<color=#f00>猫",
};

// A text of the game's that shows the typed text in colour, and then plain, as the feed's replies
// and a picture's tags do.
std::string AroundTyped(std::string_view typed) {
  const std::string escaped = EscapeMarkup(typed);
  return fmt::format("<color=#a8629b>{}</color> and {}", escaped, escaped);
}

// The characters of the laid-out text, with their colours, on one line.
std::vector<std::pair<std::u32string, std::optional<Color>>> Runs(const std::string& text) {
  const TextStyle style{.wraps = false};
  std::vector<std::pair<std::u32string, std::optional<Color>>> runs;
  for (const TextRun& run : LayOutText(text, style, {INFINITY, INFINITY}).runs) {
    for (const char32_t c : DecodeUtf8(run.text)) {
      if (c != U'\n') runs.emplace_back(std::u32string(1, c), run.color);
    }
  }
  return runs;
}

void ExpectShownAsTyped(const std::string& typed) {
  SCOPED_TRACE(fmt::format("\"{}\"", typed));
  ASSERT_EQ(PlainText(EscapeMarkup(typed)), typed);
  // The game's own markup around it still colours it, and ends where the game's text says.
  std::u32string expected = DecodeUtf8(typed);
  std::erase(expected, U'\n');
  const auto runs = Runs(AroundTyped(typed));
  ASSERT_EQ(runs.size(), 2 * expected.size() + 5);
  for (size_t i = 0; i < runs.size(); ++i) {
    const bool first = i < expected.size();
    const bool second = i >= expected.size() + 5;
    if (first || second) {
      EXPECT_EQ(runs[i].first[0], expected[first ? i : i - expected.size() - 5]) << i;
    }
    EXPECT_EQ(runs[i].second, first ? Color::Parse("#a8629b") : std::nullopt) << i;
  }
}

TEST_F(MarkupTest, TypedTextShowsAsTypedWithinTheGamesMarkup) {
  for (const char* typed : kMarkupLike) ExpectShownAsTyped(typed);
  // Every text of up to three pieces of what the markup reads, and up to five without the colours.
  const char* const kPieces[] = {
      "<",  ">", "/",  "=",   "#", "color", "<color=", "</color>", "<color=#ff0000>",
      "<<", "x", "猫", "&lt;"};
  std::vector<std::string> texts = {""};
  for (int length = 1; length <= 5; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      for (const char* piece : kPieces) longer.push_back(text + piece);
    }
    for (const std::string& text : longer) {
      if (length <= 3) {
        ExpectShownAsTyped(text);
      } else {
        ASSERT_EQ(PlainText(EscapeMarkup(text)), text);
      }
      if (HasFailure()) return;
    }
    texts = std::move(longer);
  }
}

// Any character may stand beside the markup's own.
TEST_F(MarkupTest, TypedTextOfAnyCharactersShowsAsTyped) {
  constexpr char32_t kLastScalar = 0x10ffff;
  const char* const kPieces[] = {"<", "</color>", "<color=#123456>", "<<", ">"};
  std::mt19937 chance(51);
  for (int made = 0; made < 2000; ++made) {
    std::u32string characters;
    for (int length = static_cast<int>(chance() % 12); length > 0; --length) {
      char32_t c = chance() % (kLastScalar + 1);
      if (c >= 0xd800 && c <= 0xdfff) c -= 0x800;
      characters += c;
    }
    const size_t at = chance() % (characters.size() + 1);
    const std::string typed = EncodeUtf8(characters.substr(0, at)) +
                              kPieces[chance() % std::size(kPieces)] +
                              EncodeUtf8(characters.substr(at));
    ASSERT_EQ(PlainText(EscapeMarkup(typed)), typed);
  }
}

// A label that reads no markup shows every character, so its count is of all of them.
TEST_F(MarkupTest, ALabelWithoutMarkupShowsAndCountsEveryCharacter) {
  const Ref<Node> root = Build(R"(<text name="Words" width="400" height="60"/>)");
  const Ref<Label> label = root->Find<Label>("Words");
  for (const bool has_markup : {true, false}) {
    TextStyle style = label->Style();
    style.has_markup = has_markup;
    label->SetStyle(style);
    for (const char* text : kMarkupLike) {
      label->SetText(has_markup ? EscapeMarkup(text) : text);
      EXPECT_EQ(label->ShownText(), text);
      EXPECT_EQ(label->CharacterCount(), CharacterCount(text)) << text;
    }
  }
}

}  // namespace
}  // namespace plumtail
