#pragma once

#include <string>

#include "engine/scene/widget.h"

namespace plumtail {

class Label;

// A one-line text field over its nodes "Value", "Placeholder" and "Caret". It takes the keyboard
// when it appears and when it is tapped.
class TextInput final : public Widget {
 public:
  // The enter key.
  std::function<void()> on_submit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  // The hint that shows while the field is empty.
  void SetPlaceholder(std::string text);

  void Arrange() override;
  bool Covers(Vec2 local, const Rect& rect) const override { return rect.Contains(local); }
  bool OnPress(Vec2 point) override;

 private:
  void Configure(const LayoutElement& element) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  bool HasFocus() const;
  void Show();

  Ref<Label> value_;
  Ref<Label> placeholder_;
  Ref<Node> caret_;
  std::string text_;
  std::string composing_;
  size_t limit_ = 0;
};

}  // namespace plumtail
