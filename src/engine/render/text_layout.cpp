#include "engine/render/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/render/fonts.h"

namespace plumtail {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";

struct Characters {
  std::u32string codes;
  std::vector<std::optional<Color>> colors;
  std::vector<float> advances;  // At size 1.
  std::vector<char> breaks;     // Whether a line may end after each character.
};

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

struct Lines {
  std::vector<Line> lines;
  bool splits_a_word = false;
};

Characters ReadMarkup(std::string_view text, bool has_markup) {
  Characters characters;
  std::optional<Color> color;
  while (!text.empty()) {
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

void Measure(Characters& characters, bool bold) {
  const std::u32string& codes = characters.codes;
  characters.breaks.resize(codes.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), nullptr,
                       characters.breaks.data());
  for (size_t i = 0; i < codes.size(); ++i) {
    characters.advances.push_back(codes[i] < U' ' ? 0 : Fonts::Get().Advance(codes[i], bold));
    // Korean has spaces between words, and reads badly when a line ends anywhere else.
    const bool within_word = !IsBlank(codes[i]) && (IsHangul(codes[i]) || IsHangul(codes[i + 1]));
    characters.breaks[i] = characters.breaks[i] == LINEBREAK_ALLOWBREAK && !within_word;
  }
}

// Widths are at size 1.
Lines BreakLines(const Characters& characters, float limit) {
  const std::u32string& codes = characters.codes;
  Lines result;
  for (size_t begin = 0; begin < codes.size();) {
    size_t end = begin;
    size_t last_break = begin;
    for (float width = 0; end < codes.size();) {
      width += characters.advances[end];
      if (width > limit && end > begin && !IsBlank(codes[end])) {
        result.splits_a_word |= last_break == begin;
        if (last_break > begin) end = last_break;
        break;
      }
      if (codes[end++] == U'\n') break;
      if (characters.breaks[end - 1]) last_break = end;
    }
    Line line{begin, end};
    // Spaces at the very end are kept, so that a caret moves on when one is typed.
    while (line.end > begin && IsBlank(codes[line.end - 1]) &&
           (end < codes.size() || codes[line.end - 1] != U' ')) {
      --line.end;
    }
    for (size_t i = begin; i < line.end; ++i) line.width += characters.advances[i];
    result.lines.push_back(line);
    begin = end;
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
  Characters characters = ReadMarkup(text, style.has_markup);
  Measure(characters, style.bold);

  TextLayout layout;
  Lines broken;
  for (layout.size = style.size;; --layout.size) {
    broken = BreakLines(characters, style.wraps ? (box.x + kTolerance) / layout.size : INFINITY);
    layout.extent = {0, broken.lines.size() * style.line_height * layout.size};
    for (const Line& line : broken.lines) {
      layout.extent.x = std::max(layout.extent.x, line.width * layout.size);
    }
    // The leading above the first line and below the last may stick out.
    const float ink_height = layout.extent.y - (style.line_height - 1) * layout.size;
    layout.overflows = layout.extent.x > box.x + kTolerance || ink_height > box.y + kTolerance;
    if ((!layout.overflows && !broken.splits_a_word) || layout.size - 1 < style.min_size) break;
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

}  // namespace plumtail
