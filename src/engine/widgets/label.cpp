/*
 * Breaks a text into placed runs and paints them, keeping the result until something that shaped
 * it changes. LayOut holds that cache, which Arrange, Overflows and Draw share, while SetText,
 * SetShownCount and SetStyle drop it. On a side that sizes itself, Arrange copies the text's
 * extent into the node.
 */
#include "engine/widgets/label.h"

#include <cmath>

#include "base/text.h"
#include "engine/layout/layouts.h"
#include "engine/render/painter.h"

namespace plumtail {

void Label::Configure(const LayoutElement& element) {
  constexpr float kShares[] = {0.5f, 0, 1};
  text_ = element.Words("text");
  color = element.Tint("color", Layouts::Get().ThemeColor("ink"));
  outline_ = element.Tint("outline");
  outline_width_ = element.Number("outline-width", element.Has("outline") ? 3 : 0);
  style_.size = element.Number("size", style_.size);
  style_.min_size = element.Number("min-size", style_.min_size);
  style_.bold = element.Flag("bold", true);
  style_.wraps = element.Flag("wrap", true);
  style_.line_height = element.Number("line-height", style_.line_height);
  style_.align = {kShares[element.Choice("align", {"center", "left", "right"})],
                  kShares[element.Choice("valign", {"middle", "bottom", "top"})]};
  const Placement& place = Owner().place;
  for (int axis = 0; axis < 2; ++axis) {
    // Must be settled before the first Arrange, which fills in extent and so hides that the side
    // was open.
    sizes_itself_[axis] =
        place.anchor_min[axis] == place.anchor_max[axis] && place.extent[axis] == 0;
  }
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

void Label::SetShownCount(size_t count) {
  if (std::exchange(shown_, count) != count) layout_.reset();
}

std::string Label::Plain() const { return style_.has_markup ? PlainText(text_) : text_; }

size_t Label::CharacterCount() const { return plumtail::CharacterCount(Plain()); }

std::string Label::ShownText() const { return FirstCharacters(Plain(), shown_); }

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  layout_.reset();
}

// Lays the text out afresh, whole even while only a part is shown, and leaves the cached layout
// alone.
Vec2 Label::PreferredSize() const {
  return LayOutText(text_, style_, {sizes_itself_.x ? INFINITY : Owner().Size().x, INFINITY})
      .extent;
}

bool Label::Overflows() { return !text_.empty() && LayOut(Owner().Size()).overflows; }

const TextLayout& Label::LayOut(Vec2 size) {
  // A side that sizes itself counts as unlimited, whatever the node measures now. The box
  // therefore stays equal on that side after Arrange has changed extent, and Draw can reuse the
  // layout.
  const Vec2 box = glm::mix(size, Vec2(INFINITY), sizes_itself_);
  if (!layout_ || box != layout_box_)
    layout_ = LayOutText(text_, style_, layout_box_ = box, shown_);
  return *layout_;
}

void Label::Arrange() {
  if (!sizes_itself_.x && !sizes_itself_.y) return;
  Vec2& extent = Owner().place.extent;
  extent = glm::mix(extent, LayOut(Owner().Size()).extent, sizes_itself_);
}

void Label::Draw(Painter& painter, const Rect& rect) {
  if (text_.empty()) return;
  const TextLayout& layout = LayOut(rect.Size());
  // A line that is still being typed grows from its start, whatever its alignment.
  const float align = shown_ == SIZE_MAX ? style_.align.x : 0;
  for (const TextRun& run : layout.runs) {
    const Vec2 start = Vec2(rect.min.x, rect.max.y) + run.start;
    // The mark points at text inside layout_, so that layout must stay in place for as long as the
    // mark is used.
    painter.Add({start, start + Vec2(run.width, layout.size)},
                Painter::TextMark{&run.text, style_.bold, align, run.color.value_or(color),
                                  outline_, outline_width_});
  }
}

}  // namespace plumtail
