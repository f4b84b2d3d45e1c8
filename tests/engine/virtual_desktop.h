#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "support/program.h"

// Of Xlib, whose header's words would clash with ours.
struct _XDisplay;

namespace plumtail {

// An X display of its own, in memory, that the windows of a test open on while it lasts, and a
// connection to it that stands for the player and the window manager, which move and resize
// windows.
class VirtualDesktop {
 public:
  // As X names windows.
  using Window = unsigned long;
  // Large enough for the widest and the tallest windows that a player can make.
  static constexpr glm::ivec2 kScreen{6000, 3200};

  VirtualDesktop();
  ~VirtualDesktop();
  VirtualDesktop(const VirtualDesktop&) = delete;
  VirtualDesktop& operator=(const VirtualDesktop&) = delete;

  // The game's window, once it is open.
  static Window GameWindow();
  // At the upper left corner of the screen, where all of it can be read.
  void Resize(Window window, glm::ivec2 size);
  // As X has it now.
  glm::ivec2 SizeOf(Window window);

 private:
  std::unique_ptr<Program> server_;
  std::string name_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace plumtail
