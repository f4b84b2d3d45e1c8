#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumtail {

// Types the text of its node out, a character at a time. It waits while the node is hidden.
class TypingText final : public Component {
 public:
  // Replaces a text that is still being typed, whose completion is dropped.
  void Type(std::string text, Callback<> done = {});
  bool IsTyping() const { return typing_; }
  // Shows the rest at once, and runs the completion.
  void Finish();

 private:
  void OnFrame() override;

  Callback<> done_;
  bool typing_ = false;
  float seconds_ = 0;
};

}  // namespace plumtail
