#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace plumtail {

struct TextStyle {
  float size = 26;
  // The text shrinks to this size before it overflows its box.
  float min_size = 20;
  bool bold = true;
  bool wraps = true;
  // Whether "<color=#rrggbb>...</color>" colours the words inside; then "<<" stands for '<'.
  bool has_markup = true;
  float line_height = 1.35f;
  // 0 is left or bottom, 1 is right or top.
  Vec2 align{0.5f};
};

// A piece of one line, in one colour.
struct TextRun {
  std::string text;
  Vec2 start;  // Of its baseline, from the box's upper left corner.
  float width = 0;
  std::optional<Color> color;
};

struct TextLayout {
  std::vector<TextRun> runs;
  float size = 0;  // After shrinking.
  Vec2 extent{};
  bool overflows = false;
};

// Breaks the text into lines that fit the box; a side of infinite length does not confine it.
// The text is placed as a whole, but only its first `shown` characters get runs.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box,
                      size_t shown = SIZE_MAX);

// The text without its colour markup.
std::string PlainText(std::string_view text);
// A text that is to show as it stands inside a text with markup, whatever it holds, such as what a
// player typed: PlainText of the result is `text`.
std::string EscapeMarkup(std::string_view text);

}  // namespace plumtail
