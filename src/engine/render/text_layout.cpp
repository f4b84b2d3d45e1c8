#include "engine/render/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/text.h"
#include "engine/render/fonts.h"

namespace plumtail {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
// Stands for one '<', which then begins no markup.
constexpr std::string_view kEscapedOpen = "<<";

// How well a line may end after a character, the worst first. Japanese and Chinese write no spaces,
// so a line may end after almost any character; their readers still see words, and Japanese
// readers phrases: a word with the particles and endings in kana that follow it.
enum class Break : char { kNever, kInWord, kInPhrase, kBetween };

struct Characters {
  std::u32string codes;
  std::vector<std::optional<Color>> colors;
  std::vector<float> advances;  // At size 1.
  std::vector<Break> breaks;    // After each character.
  bool ideographic = false;     // Whether it holds Japanese or Chinese.
};

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

struct Lines {
  std::vector<Line> lines;
  bool splits_a_word = false;
  size_t next = 0;  // Where the line after them begins.
};

Characters ReadMarkup(std::string_view text, bool has_markup) {
  Characters characters;
  std::optional<Color> color;
  while (!text.empty()) {
    if (has_markup && text.starts_with(kEscapedOpen)) {
      characters.codes += U'<';
      characters.colors.push_back(color);
      text.remove_prefix(kEscapedOpen.size());
      continue;
    }
    if (has_markup && text.starts_with(kCloseColor)) {
      color.reset();
      text.remove_prefix(kCloseColor.size());
      continue;
    }
    if (const size_t end = text.find('>');
        has_markup && text.starts_with(kOpenColor) && end != std::string_view::npos) {
      color = Color::Parse(text.substr(kOpenColor.size(), end - kOpenColor.size()));
      text.remove_prefix(end + 1);
      continue;
    }
    const std::string_view plain = text.substr(0, text.find('<', 1));
    characters.codes += DecodeUtf8(plain);
    characters.colors.resize(characters.codes.size(), color);
    text.remove_prefix(plain.size());
  }
  return characters;
}

bool IsHangul(char32_t c) { return c >= U'가' && c <= U'힣'; }
bool IsBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\r'; }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309f; }
bool IsKana(char32_t c) { return IsHiragana(c) || (c >= 0x30a0 && c <= 0x30ff); }
bool IsIdeograph(char32_t c) {
  return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0x20000 && c <= 0x3ffff);
}
bool IsLetter(char32_t c) { return IsKana(c) || IsIdeograph(c); }
bool IsAlphanumeric(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// The commas and full stops of Japanese and Chinese, and their marks of question and exclamation.
bool IsStop(char32_t c) {
  return std::u32string_view(U"、。，．！？：；").find(c) != std::u32string_view::npos;
}
bool IsEllipsis(char32_t c) { return c == U'…' || c == U'‥'; }
// The particles of one kana that rarely begin a word.
bool IsParticle(char32_t c) {
  return std::u32string_view(U"はがにのへ").find(c) != std::u32string_view::npos;
}
bool IsOpening(char32_t c) {
  return std::u32string_view(U"「『（【《〈“‘").find(c) != std::u32string_view::npos;
}
bool IsClosing(char32_t c) {
  return std::u32string_view(U"」』）】》〉”’").find(c) != std::u32string_view::npos;
}
// The letters, and the stops, brackets and wide forms that stand among them.
bool IsIdeographic(char32_t c) {
  return IsKana(c) || IsIdeograph(c) || (c >= 0x3000 && c <= 0x303f) ||
         (c >= 0xff01 && c <= 0xff60);
}
// Small kana and the long-vowel mark belong to the sound before them: Japanese never begins a line
// with one, though the loose rules of line breaking allow it.
bool IsSmallKana(char32_t c) {
  return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ")
                 .find(c) != std::u32string_view::npos ||
         (c >= 0x31f0 && c <= 0x31ff);
}

// Where an ICU iterator finds boundaries: before each character, and at the end. The iterators are
// made at their first use, and then serve every text, on the main thread; one that could not be
// made finds a boundary everywhere.
std::vector<bool> Boundaries(icu::BreakIterator* iterator, const std::u32string& codes) {
  std::vector<bool> boundaries(codes.size() + 1, true);
  if (!iterator) return boundaries;
  icu::UnicodeString text;
  std::vector<size_t> character_at;  // Of each UTF-16 unit.
  for (size_t i = 0; i < codes.size(); ++i) {
    text.append(static_cast<UChar32>(codes[i]));
    character_at.resize(text.length(), i);
  }
  character_at.push_back(codes.size());
  iterator->setText(text);
  std::fill(boundaries.begin(), boundaries.end(), false);
  for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next())
    boundaries[character_at[at]] = true;
  return boundaries;
}

template <auto kCreate>
icu::BreakIterator* Iterator(const icu::Locale& locale) {
  static const std::unique_ptr<icu::BreakIterator> made = [&] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(kCreate(locale, status));
    return U_SUCCESS(status) ? std::move(iterator) : nullptr;
  }();
  return made.get();
}

// Where the words of Japanese and Chinese text begin: a dictionary finds them.
std::vector<bool> WordStarts(const std::u32string& codes) {
  return Boundaries(Iterator<&icu::BreakIterator::createWordInstance>(icu::Locale::getJapanese()),
                    codes);
}

// Where the rules of line breaking, which cover every character of Unicode, let a line begin: a
// line never begins with a closing bracket, a small kana or a mark that belongs to the character
// before it, nor within a pair of regional indicators or an emoji joined with others.
std::vector<bool> LineStarts(const std::u32string& codes) {
  return Boundaries(Iterator<&icu::BreakIterator::createLineInstance>(icu::Locale::getRoot()),
                    codes);
}

void Measure(Characters& characters, bool bold) {
  const std::u32string& codes = characters.codes;
  const std::vector<bool> line_starts = LineStarts(codes);
  characters.ideographic = std::ranges::any_of(codes, IsLetter);
  const bool has_kana = std::ranges::any_of(codes, IsKana);
  // The words are asked for before each letter, stop, bracket and wide form of Japanese and
  // Chinese, and such a character may stand in any text: "Ｍｉｋｉ", "Tap「OK」now".
  const std::vector<bool> word_starts = std::ranges::any_of(codes, IsIdeographic)
                                            ? WordStarts(codes)
                                            : std::vector<bool>(codes.size() + 1, true);
  characters.breaks.resize(codes.size());
  int quoted = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    characters.advances.push_back(codes[i] < U' ' ? 0 : Fonts::Get().Advance(codes[i], bold));
    const char32_t next = codes[i + 1];
    Break& rank = characters.breaks[i];
    // Korean has spaces between words, and reads badly when a line ends anywhere else.
    const bool within_word = !IsBlank(codes[i]) && (IsHangul(codes[i]) || IsHangul(next));
    // A pause after a full stop begins the next sentence, and may begin its line: "ありがとう！
    // …ひとつ". The rules of line breaking keep an ellipsis with whatever stands before it.
    const bool pause_begins = IsStop(codes[i]) && IsEllipsis(next);
    if ((!line_starts[i + 1] && !pause_begins) || within_word || IsSmallKana(next)) {
      rank = Break::kNever;
    } else if (IsBlank(codes[i])) {
      rank = Break::kBetween;
    } else if ((IsAlphanumeric(codes[i]) && IsLetter(next)) ||
               (IsLetter(codes[i]) && IsAlphanumeric(next))) {
      // A number and its counter, or a name and its particle, are written together: "x1を".
      rank = Break::kInPhrase;
    } else if (!IsIdeographic(next)) {
      rank = Break::kBetween;
    } else if (!word_starts[i + 1]) {
      rank = Break::kInWord;
    } else if (IsStop(codes[i])) {
      rank = Break::kBetween;
    } else if (IsHiragana(next)) {
      // A particle or an ending belongs to the word before it, and what follows the object marker
      // begins a phrase. Within a run of kana the dictionary splits words where no reader would,
      // but after a particle.
      if (codes[i] == U'を') {
        rank = Break::kBetween;
      } else if (!IsHiragana(codes[i]) || (word_starts[i] && IsParticle(codes[i]))) {
        rank = Break::kInPhrase;
      } else {
        rank = Break::kInWord;
      }
    } else if (has_kana && IsLetter(codes[i]) && !IsHiragana(codes[i]) && IsLetter(next)) {
      // Words in kanji or katakana side by side make one: "再起動", "動画フィルム". Chinese has
      // nothing else, and breaks between any of its words.
      rank = Break::kInPhrase;
    } else {
      rank = Break::kBetween;
    }
    // A name in quotation marks is read as one.
    if (IsOpening(codes[i])) ++quoted;
    if (IsClosing(codes[i]) && quoted > 0) --quoted;
    if (quoted > 0 && rank == Break::kBetween && characters.ideographic) rank = Break::kInPhrase;
  }
}

// Spaces at the very end are kept, so that a caret moves on when one is typed.
Line MakeLine(const Characters& characters, size_t begin, size_t end) {
  const std::u32string& codes = characters.codes;
  Line line{begin, end};
  while (line.end > begin && IsBlank(codes[line.end - 1]) &&
         (end < codes.size() || codes[line.end - 1] != U' ')) {
    --line.end;
  }
  for (size_t i = begin; i < line.end; ++i) line.width += characters.advances[i];
  return line;
}

// The lines of one paragraph, from `begin` up to and with its line feed, each ending at the best
// place that fits. Widths are at size 1.
Lines BreakParagraph(const Characters& characters, size_t begin, float limit) {
  const std::u32string& codes = characters.codes;
  Lines result;
  for (bool paragraph_ends = false; !paragraph_ends;) {
    size_t end = begin;
    // The last place of each rank, worst first, where the line could end.
    std::array<size_t, 4> last{};
    last.fill(begin);
    for (float width = 0; end < codes.size();) {
      width += characters.advances[end];
      // Blanks, and the marks of no width that belong to the character before them, never begin
      // a line, even when that character alone is wider than the line.
      if (width > limit && end > begin && !IsBlank(codes[end]) && characters.advances[end] > 0) {
        size_t rank = last.size() - 1;
        while (rank > 0 && last[rank] == begin) --rank;
        result.splits_a_word |= rank < static_cast<size_t>(Break::kBetween);
        if (rank > 0) end = last[rank];
        break;
      }
      if (codes[end++] == U'\n') {
        paragraph_ends = true;
        break;
      }
      last[static_cast<size_t>(characters.breaks[end - 1])] = end;
    }
    paragraph_ends |= end >= codes.size();
    result.lines.push_back(MakeLine(characters, begin, end));
    begin = end;
  }
  result.next = begin;
  return result;
}

// A paragraph of Japanese or Chinese whose last line is short has its last two lines broken again,
// at the narrowest width that keeps them two, so that the line above gives the last one room.
Lines Balanced(const Characters& characters, float limit, Lines greedy) {
  constexpr float kShortShare = 1 / 3.f;
  constexpr size_t kFewCharacters = 2;
  constexpr int kSteps = 10;
  const size_t count = greedy.lines.size();
  if (!characters.ideographic || count < 2 || std::isinf(limit)) return greedy;
  const Line& last = greedy.lines.back();
  if (last.width >= limit * kShortShare && last.end - last.begin > kFewCharacters) return greedy;

  const size_t begin = greedy.lines[count - 2].begin;
  const bool splits = BreakParagraph(characters, begin, limit).splits_a_word;
  float low = limit / 2;
  float high = limit;
  for (int step = 0; step < kSteps; ++step) {
    const float middle = (low + high) / 2;
    const Lines tried = BreakParagraph(characters, begin, middle);
    const bool keeps = tried.lines.size() == 2 && tried.splits_a_word <= splits;
    (keeps ? high : low) = middle;
  }
  if (high >= limit) return greedy;
  const Lines tail = BreakParagraph(characters, begin, high);
  greedy.lines.resize(count - 2);
  greedy.lines.insert(greedy.lines.end(), tail.lines.begin(), tail.lines.end());
  return greedy;
}

Lines BreakLines(const Characters& characters, float limit, bool balance) {
  Lines result;
  for (size_t begin = 0; begin < characters.codes.size();) {
    Lines paragraph = BreakParagraph(characters, begin, limit);
    if (balance) paragraph = Balanced(characters, limit, std::move(paragraph));
    result.splits_a_word |= paragraph.splits_a_word;
    result.lines.insert(result.lines.end(), paragraph.lines.begin(), paragraph.lines.end());
    begin = paragraph.next;
  }
  return result;
}

void AddRuns(TextLayout& layout, const Characters& characters, const Line& line, Vec2 pen,
             size_t shown) {
  const size_t end = std::min(line.end, shown);
  for (size_t at = line.begin; at < end;) {
    TextRun run{.start = pen, .color = characters.colors[at]};
    const size_t first = at;
    for (; at < end && characters.colors[at] == run.color; ++at) {
      run.width += characters.advances[at] * layout.size;
    }
    run.text = EncodeUtf8(std::u32string_view(characters.codes).substr(first, at - first));
    pen.x += run.width;
    layout.runs.push_back(std::move(run));
  }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, size_t shown) {
  constexpr float kTolerance = 0.5f;
  // A box lower than two roomy lines holds a label of one line.
  constexpr float kRoomyLineHeight = 1.25f;
  Characters characters = ReadMarkup(text, style.has_markup);
  Measure(characters, style.bold);

  // A label of Japanese or Chinese, which can break between any two words, shrinks onto its one
  // line before it wraps, as far as it can.
  const bool is_label = style.wraps && characters.ideographic &&
                        box.y < 2 * style.size * std::max(style.line_height, kRoomyLineHeight) &&
                        characters.codes.find(U'\n') == std::u32string::npos;
  TextLayout layout;
  Lines broken;
  const auto fit = [&](bool on_one_line) {
    for (layout.size = style.size;; --layout.size) {
      broken = BreakLines(characters, style.wraps ? (box.x + kTolerance) / layout.size : INFINITY,
                          false);
      layout.extent = {0, broken.lines.size() * style.line_height * layout.size};
      for (const Line& line : broken.lines) {
        layout.extent.x = std::max(layout.extent.x, line.width * layout.size);
      }
      // The leading above the first line and below the last may stick out.
      const float ink_height = layout.extent.y - (style.line_height - 1) * layout.size;
      layout.overflows = layout.extent.x > box.x + kTolerance || ink_height > box.y + kTolerance;
      const bool fits =
          !layout.overflows && !broken.splits_a_word && (!on_one_line || broken.lines.size() <= 1);
      if (fits || layout.size - 1 < style.min_size) return fits;
    }
  };
  if (!is_label || !fit(true)) fit(false);
  if (style.wraps && characters.ideographic) {
    const float size = layout.size;
    broken = BreakLines(characters, (box.x + kTolerance) / size, true);
    layout.extent.x = 0;
    for (const Line& line : broken.lines) {
      layout.extent.x = std::max(layout.extent.x, line.width * size);
    }
  }

  const Vec2 room(std::isinf(box.x) ? layout.extent.x : box.x,
                  std::isinf(box.y) ? layout.extent.y : box.y);
  const float pitch = style.line_height * layout.size;
  float y =
      -(room.y - layout.extent.y) * (1 - style.align.y) - pitch / 2 - Fonts::kMiddle * layout.size;
  for (const Line& line : broken.lines) {
    AddRuns(layout, characters, line, {(room.x - line.width * layout.size) * style.align.x, y},
            shown);
    y -= pitch;
  }
  return layout;
}

std::string PlainText(std::string_view text) { return EncodeUtf8(ReadMarkup(text, true).codes); }

std::string EscapeMarkup(std::string_view text) { return Replace(text, "<", kEscapedOpen); }

}  // namespace plumtail
