#pragma once

#include <string>
#include <vector>

#include "engine/scene/widget.h"
#include "engine/service.h"

namespace plumtail {

struct InputEvent {
  enum class Kind {
    Press,
    Move,
    Release,
    Wheel,  // `point` is in notches; y is positive away from the player.
    Back,
    Text,
    Composition,  // Text that an input method is still putting together.
    Erase,
    Enter,
  };

  Kind kind;
  Vec2 point{};
  std::string text;
};

// Turns the pointer into taps and drags on widgets, and holds what the player did in this frame.
class Input : public Service<Input> {
 public:
  Vec2 Pointer() const { return pointer_; }
  bool IsDown() const { return down_; }
  bool WasPressed() const { return pressed_; }
  bool WasReleased() const { return released_; }

  // True for the first caller in the frame in which the back key was released.
  bool TakeBackKey() { return std::exchange(back_, false); }
  // While that node shows, the key goes to it alone, as the message "OnBackKey". The latest claim
  // comes first.
  void ClaimBackKey(Node& node) { back_key_claims_.push_back(node); }

  // This frame's Text, Composition, Erase and Enter events.
  const std::vector<InputEvent>& Typing() const { return typing_; }
  // The widget that the keyboard writes to, if any.
  Ref<Widget> keyboard_focus;

  // How far, in canvas units, a press must move to become a drag.
  float drag_threshold = 12;

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  // Delivers what was pushed since the last frame.
  void Deliver();

 private:
  void Back();
  void Press();
  void Move();
  void Release();
  void EndPress(bool tapped);

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> typing_;
  Vec2 pointer_{};
  Vec2 press_point_{};
  bool down_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool back_ = false;
  std::vector<Ref<Node>> back_key_claims_;
  Ref<Node> hit_;
  Ref<Widget> pressing_;
  Ref<Widget> dragging_;
};

}  // namespace plumtail
