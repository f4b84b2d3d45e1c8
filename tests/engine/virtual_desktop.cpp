#include "engine/virtual_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/text.h"

namespace plumtail {
namespace {

Path Installed(const std::string& name) {
  const char* path = std::getenv("PATH");
  for (const std::string& folder : Split(path ? path : "/usr/bin", ':')) {
    if (!folder.empty() && std::filesystem::exists(Path(folder) / name)) return Path(folder) / name;
  }
  throw std::runtime_error(name + " is not installed");
}

}  // namespace

VirtualDesktop::VirtualDesktop() {
  const std::string screen = fmt::format("{}x{}x24", kScreen.x, kScreen.y);
  // It writes the number of the first free display to its standard output once it serves it, and
  // ends once its last client has gone, even when the test ends the process with no time to stop
  // it, as Xlib does on an error from X.
  server_ = std::make_unique<Program>(
      std::vector<std::string>{Installed("Xvfb"), "-displayfd", "1", "-screen", "0", screen,
                               "-nolisten", "tcp", "-terminate"},
      ProgramStreams{.read_output = true});
  int number = -1;
  if (std::fscanf(server_->Output(), "%d", &number) != 1) {
    throw std::runtime_error("The virtual display did not start");
  }
  name_ = fmt::format(":{}", number);
  setenv("DISPLAY", name_.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  connection_ = XOpenDisplay(name_.c_str());
  if (!connection_) throw std::runtime_error("Cannot reach the virtual display " + name_);
}

VirtualDesktop::~VirtualDesktop() {
  if (connection_) XCloseDisplay(connection_);
  unsetenv("DISPLAY");
  // Stopped, not killed, so that it takes its lock and socket away.
  kill(server_->Id(), SIGTERM);
  server_->Wait();
}

VirtualDesktop::Window VirtualDesktop::GameWindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("The game has no window on X");
  }
  return info.info.x11.window;
}

void VirtualDesktop::Resize(Window window, glm::ivec2 size) {
  XMoveResizeWindow(connection_, window, 0, 0, size.x, size.y);
  XSync(connection_, False);
}

glm::ivec2 VirtualDesktop::SizeOf(Window window) {
  XWindowAttributes attributes;
  XSync(connection_, False);
  if (!XGetWindowAttributes(connection_, window, &attributes)) return {};
  return {attributes.width, attributes.height};
}

}  // namespace plumtail
