#include "ui/views/typing_text.h"

#include "engine/clock.h"
#include "engine/widgets/label.h"

namespace plumtail {
namespace {

constexpr float kSecondsPerCharacter = 0.02f;

}  // namespace

void TypingText::Type(std::string text, Callback<> done) {
  const Ref<Label> label = Owner().Require<Label>();
  label->SetText(std::move(text));
  label->SetShownCount(0);
  done_ = std::move(done);
  typing_ = true;
  seconds_ = 0;
}

void TypingText::Finish() {
  if (!std::exchange(typing_, false)) return;
  Owner().Require<Label>()->SetShownCount(SIZE_MAX);
  Call(std::exchange(done_, {}));
}

void TypingText::OnFrame() {
  if (!typing_) return;
  seconds_ += Clock::Get().FrameSeconds();
  const auto shown = static_cast<size_t>(seconds_ / kSecondsPerCharacter);
  const Ref<Label> label = Owner().Require<Label>();
  label->SetShownCount(shown);
  if (shown >= label->CharacterCount()) Finish();
}

}  // namespace plumtail
