#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/scene/widget.h"

namespace plumtail {

// Shows a text, wrapped and shrunk to fit the node's rectangle. A side that the layout leaves
// open takes its length from the text instead.
class Label final : public Widget {
 public:
  Color color;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // Shows only the first characters, each where it will stand in the whole text.
  void SetShownCount(size_t count);
  // Without colour markup.
  size_t CharacterCount() const;
  std::string ShownText() const;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  // The room that the text takes at the node's width, with no limit on its height.
  Vec2 PreferredSize() const;
  // Whether it is too long even at its smallest size.
  bool Overflows();

  void Arrange() override;
  void Draw(Painter& painter, const Rect& rect) override;

 private:
  void Configure(const LayoutElement& element) override;
  const TextLayout& LayOut(Vec2 size);
  // The text as it shows, its markup read if it has any.
  std::string Plain() const;

  std::string text_;
  TextStyle style_;
  Color outline_;
  float outline_width_ = 0;
  size_t shown_ = SIZE_MAX;
  glm::bvec2 sizes_itself_{false};

  std::optional<TextLayout> layout_;
  Vec2 layout_box_{};
};

}  // namespace plumtail
