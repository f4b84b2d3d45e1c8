/*
 * Edits a line of text from keyboard events while it holds the focus. OnFrame reads the events,
 * SetText filters and stores the committed text, and Show writes it to the label with the input
 * method's unfinished composition behind it. Arrange then places the line and the caret.
 */
#include "engine/widgets/text_input.h"

#include <cmath>

#include "base/text.h"
#include "engine/clock.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/input.h"
#include "engine/widgets/label.h"

namespace plumtail {

void TextInput::Configure(const LayoutElement& element) {
  limit_ = static_cast<size_t>(element.Number("limit", 64));
  value_ = Find<Label>("Value");
  placeholder_ = Find<Label>("Placeholder");
  caret_ = Find("Caret");
  TextStyle style = value_->Style();
  // Typed markup is shown as it stands.
  style.has_markup = false;
  value_->SetStyle(style);
}

void TextInput::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c < U' '; });
  // Cut between whole code points, so the limit does not split a UTF-8 sequence.
  text_ = EncodeUtf8(characters.substr(0, limit_));
  composing_.clear();
  Show();
}

void TextInput::SetPlaceholder(std::string text) { placeholder_->SetText(std::move(text)); }

bool TextInput::OnPress(Vec2) {
  OnEnable();
  return true;
}

void TextInput::OnEnable() { Input::Get().keyboard_focus = *this; }

void TextInput::OnDisable() {
  // Another input may have taken the focus already, and then keeps it.
  if (HasFocus()) Input::Get().keyboard_focus = nullptr;
}

bool TextInput::HasFocus() const {
  const Ref<Widget>& focus = Input::Get().keyboard_focus;
  return focus && &*focus == this;
}

void TextInput::OnFrame() {
  using Kind = InputEvent::Kind;
  caret_->SetActive(HasFocus() && std::fmod(Clock::Get().RealSeconds(), 1) < 0.6);
  if (!HasFocus()) return;
  for (const InputEvent& event : Input::Get().Typing()) {
    if (event.kind == Kind::Text) SetText(text_ + event.text);
    if (event.kind == Kind::Composition) composing_ = event.text;
    // While an input method is composing, these keys are its own.
    if (!composing_.empty()) continue;
    if (event.kind == Kind::Erase) SetText(FirstCharacters(text_, CharacterCount(text_) - 1));
    // Leaves at once: later events of this frame are dropped, and nothing here is touched after
    // the handler.
    if (event.kind == Kind::Enter) return Call(on_submit);
  }
  // Needed for the composition, which changes without a call to SetText.
  Show();
}

void TextInput::Show() {
  value_->SetText(text_ + composing_);
  placeholder_->SetActive(value_->GetText().empty());
}

// A text that outgrows the field slides left, so that its end stays in view.
void TextInput::Arrange() {
  Node& line = value_->Owner();
  const float room = line.Parent()->Size().x - caret_->Size().x;
  // In a field of 300 with a caret of 4, a line of 350 moves to -54, which puts the caret at 296.
  line.place.offset.x = std::min(0.f, room - line.Size().x);
  caret_->place.offset.x = line.place.offset.x + line.Size().x;
}

}  // namespace plumtail
