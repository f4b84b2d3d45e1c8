#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace plumtail {

// Base of everything that goes on the window stack. A window that is destroyed leaves the stack by
// itself.
class Window : public Component {
 public:
  // Called by the stack when it closes the window. An override destroys the window, or hides one
  // that is reused, and then runs the opener's completion.
  virtual void DestoryUI() { Destroy(); }

  // Plays "cancel" and closes: what a close button does.
  void OnClick_Close();

 protected:
  // Takes this window off the stack, even when another has opened above it, and calls DestoryUI.
  // Its own buttons call this rather than closing the top window: an answer or a delay can land
  // while, say, the quit dialog is up, and that one the player did not touch. Once it is off the
  // stack a further call does nothing.
  void Close();
  // Takes it off the stack without calling DestoryUI.
  void LeaveStack();

  // Lets the node "mainPanel" grow to its full size.
  void ScaleIn(Callback<> done = {});
};

}  // namespace plumtail
