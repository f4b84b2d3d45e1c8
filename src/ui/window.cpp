#include "ui/window.h"

#include "core/sound/sound_system.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Window::OnClick_Close() {
  PlaySE("cancel");
  Close();
}

void Window::Close() {
  if (Ui().RemoveWindow(*this)) DestoryUI();
}

void Window::LeaveStack() { Ui().RemoveWindow(*this); }

void Window::ScaleIn(Callback<> done) {
  constexpr float kOpeningScale = 0.7f;
  Node& panel = *Find("mainPanel");
  panel.scale = Vec2(kOpeningScale);
  ScaleTo(panel, Vec2(1), {.seconds = 0.3f, .done = std::move(done)});
}

}  // namespace plumtail
