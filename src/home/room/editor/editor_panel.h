#pragma once

#include "ui/window.h"

namespace plumtail {

// A window that the room editor keeps between uses, such as the store and the storage: it shows
// over the ad banner, and closing only hides it, so that it opens again on the view that it had.
class EditorPanel : public Window {
 public:
  // Hands the screen back to the editor.
  Callback<> OnClose;

  // Lays out the panel's current view.
  virtual void Show() = 0;
  void DestoryUI() final;

 protected:
  void OnEnable() override;
};

}  // namespace plumtail
