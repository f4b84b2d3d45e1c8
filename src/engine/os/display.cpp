#include "engine/os/display.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/settings.h"
#include "engine/assets/bundle.h"
#include "engine/os/desktop.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

using Kind = InputEvent::Kind;

// Smaller, and the canvas's texts and buttons could no longer be read or hit.
constexpr glm::ivec2 kSmallestWindow{180, 320};

glm::ivec2 FirstWindowSize() {
  // Leaves room for the title bar.
  constexpr float kShareOfDesktop = 0.9f;
  SDL_Rect desktop{0, 0, 1280, 1000};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 fit = Vec2(desktop.w, desktop.h) * kShareOfDesktop / kCanvasSize;
  return glm::round(kCanvasSize * std::min(fit.x, fit.y));
}

struct WindowPlace {
  SDL_Rect box;  // In points.
  bool maximised = false;
};

// Where the window was when the game last closed, or nothing for a window that would now lie off
// every screen.
std::optional<WindowPlace> ReadPlacement(const Path& file) {
  const auto text = file.empty() ? std::nullopt : ReadFile(file);
  const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto number = [&](const char* key) { return json.value(key, 0); };
  const WindowPlace placement{{number("x"), number("y"), number("width"), number("height")},
                              json.value("maximised", false)};
  const SDL_Rect& box = placement.box;
  if (box.w < kSmallestWindow.x || box.h < kSmallestWindow.y) return std::nullopt;
  for (int screen = 0; screen < SDL_GetNumVideoDisplays(); ++screen) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(screen, &bounds) == 0 && SDL_HasIntersection(&box, &bounds)) {
      return placement;
    }
  }
  return std::nullopt;
}

void WritePlacement(const Path& file, const WindowPlace& placement) {
  const SDL_Rect& box = placement.box;
  const nlohmann::json json = {{"x", box.x},
                               {"y", box.y},
                               {"width", box.w},
                               {"height", box.h},
                               {"maximised", placement.maximised}};
  try {
    WriteFile(file, json.dump(2) + "\n");
  } catch (const std::exception& error) {
    LogWarning("{}", error.what());
  }
}

void SetIcon(SDL_Window* window) {
  const SpritePtr sprite = Bundle::BuiltIn().sprites.Find("ui/application");
  if (sprite) SDL_SetWindowIcon(window, sdl::View(sprite->Pixels()).get());
}

void PushKey(const SDL_Keysym& key) {
  Input& input = Input::Get();
  if (key.sym == SDLK_BACKSPACE) input.Push({Kind::Erase});
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input.Push({Kind::Enter});
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    input.Push({Kind::Text, {}, Desktop::Get().Clipboard()});
  }
}

}  // namespace

struct Display::Graphics {
  sdl::Owned<SDL_Window> window;
  sdl::Owned<SDL_Renderer> device;
  std::optional<Renderer> renderer;
  // The window's place and size while it is neither maximised nor full screen, which is what a
  // maximised window returns to.
  SDL_Rect placement{};

  void FollowWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // The smallest size is only a request to the window manager, and without one nothing keeps
      // to it.
      const glm::ivec2 size(event.data1, event.data2);
      if (glm::any(glm::lessThan(size, kSmallestWindow))) {
        const glm::ivec2 fixed = glm::max(size, kSmallestWindow);
        SDL_SetWindowSize(window.get(), fixed.x, fixed.y);
      }
    }
    Remember();
  }

  void Remember() {
    constexpr Uint32 kNotPlain =
        SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED;
    if (SDL_GetWindowFlags(window.get()) & kNotPlain) return;
    SDL_GetWindowPosition(window.get(), &placement.x, &placement.y);
    SDL_GetWindowSize(window.get(), &placement.w, &placement.h);
  }
};

Display::Display(bool visible, Path placement_file)
    : visible_(visible), placement_file_(std::move(placement_file)) {
  try {
    if (visible) Started();
  } catch (const std::runtime_error& error) {
    throw SetupError(error.what());
  }
}

Display::~Display() {
  if (!visible_ || !graphics_ || placement_file_.empty()) return;
  const bool maximised = SDL_GetWindowFlags(graphics_->window.get()) & SDL_WINDOW_MAXIMIZED;
  WritePlacement(placement_file_, {graphics_->placement, maximised});
}

Display::Graphics& Display::Started() {
  if (graphics_) return *graphics_;
  if (!visible_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible_ ? "0" : "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  sdl::Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the graphics");
  // With no desktop to talk to, SDL quietly picks a driver that shows nothing.
  if (visible_ && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
      !SDL_getenv("SDL_VIDEODRIVER")) {
    throw SetupError("there is no desktop to open a window on");
  }

  // The driver stays loaded to the end of the process: unloading it would leak what it holds.
  sdl::Require(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL");

  auto graphics = std::make_unique<Graphics>();
  const glm::ivec2 size = visible_ ? FirstWindowSize() : glm::ivec2(kCanvasSize);
  constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
  const WindowPlace placement = (visible_ ? ReadPlacement(placement_file_) : std::nullopt)
                                    .value_or(WindowPlace{{kCentred, kCentred, size.x, size.y}});
  const SDL_Rect& box = placement.box;
  graphics->window.reset(SDL_CreateWindow("Plumtail", box.x, box.y, box.w, box.h,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                              SDL_WINDOW_ALLOW_HIGHDPI |
                                              (placement.maximised ? SDL_WINDOW_MAXIMIZED : 0)));
  sdl::Require(graphics->window != nullptr, "open a window");
  graphics->device.reset(SDL_CreateRenderer(graphics->window.get(), -1, SDL_RENDERER_ACCELERATED));
  sdl::Require(graphics->device != nullptr, "start OpenGL");
  graphics->renderer.emplace(graphics->device.get());
  if (visible_) {
    SDL_SetWindowMinimumSize(graphics->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    graphics->placement = box;
    graphics->Remember();
    SDL_RenderSetVSync(graphics->device.get(), 1);
    SetIcon(graphics->window.get());
    SDL_StopTextInput();
  }
  return *(graphics_ = std::move(graphics));
}

Rect Display::CanvasInPixels() const {
  if (!visible_) return {{0, 0}, kCanvasSize};
  glm::ivec2 window;
  SDL_GetWindowSizeInPixels(graphics_->window.get(), &window.x, &window.y);
  if (fit_canvas) return fit_canvas(glm::max(window, 1));
  const Vec2 fit = Vec2(glm::max(window, 1)) / kCanvasSize;
  const Vec2 size = kCanvasSize * std::min(fit.x, fit.y);
  const Vec2 corner = glm::floor((Vec2(window) - size) / 2.f + 0.01f);
  return {corner, corner + size};
}

Vec2 Display::SizeInPixels() const { return CanvasInPixels().Size(); }

float Display::DotsPerInch() const {
  constexpr float kUsual = 96;
  float dots = 0;
  return visible_ && SDL_GetDisplayDPI(0, nullptr, &dots, nullptr) == 0 && dots > 0 ? dots : kUsual;
}

// Pointer events count in the window's points, of which a dense screen has fewer than pixels.
Transform Display::WorldToPoints() const {
  glm::ivec2 points;
  glm::ivec2 pixels;
  SDL_GetWindowSize(graphics_->window.get(), &points.x, &points.y);
  SDL_GetWindowSizeInPixels(graphics_->window.get(), &pixels.x, &pixels.y);
  const Rect canvas = CanvasInPixels();
  return Transform::Of({}, 0, Vec2(points) / Vec2(glm::max(pixels, 1))) *
         Transform::Of(canvas.Center(), 0, canvas.Size() / kCanvasSize * Vec2(1, -1));
}

void Display::Draw(const Rect& view, const Rect& target) {
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
  SDL_SetRenderDrawColor(graphics_->device.get(), channel(bars.r), channel(bars.g), channel(bars.b),
                         channel(bars.a));
  SDL_RenderClear(graphics_->device.get());
  painter_.Clear();
  Stage::Get().Draw(painter_);
  graphics_->renderer->Draw(painter_, view, target);
}

Bitmap Display::Capture(const Rect& area, float pixels_per_unit) {
  SDL_Renderer* device = Started().device.get();
  const glm::ivec2 size = glm::max(glm::round(area.Size() * pixels_per_unit), 1.f);
  const sdl::Owned<SDL_Texture> target(
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  sdl::Require(target && SDL_SetRenderTarget(device, target.get()) == 0, "capture the screen");
  Stage::Get().Root().Arrange();
  Draw(area, {{0, 0}, size});
  Bitmap bitmap(size.x, size.y);
  SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), size.x * 4);
  SDL_SetRenderTarget(device, nullptr);
  return bitmap;
}

void Display::Present() {
  SDL_Renderer* device = Started().device.get();
  Draw(kCanvas, CanvasInPixels());
  if (visible_) return SDL_RenderPresent(device);
  // There is nowhere to show it, but asking for a pixel waits until it has been drawn.
  const SDL_Rect corner{0, 0, 1, 1};
  Bitmap::Pixel pixel;
  SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Display::FollowKeyboardFocus() {
  const Ref<Widget> focus = Input::Get().keyboard_focus;
  if (bool(focus) != bool(SDL_IsTextInputActive()))
    (focus ? SDL_StartTextInput : SDL_StopTextInput)();
  if (!focus) return;
  // Tells the input method where to put its list of candidates.
  const Rect box = WorldToPoints().Bounds(focus->Owner().WorldBounds());
  const glm::ivec2 corner = box.min;
  const glm::ivec2 size = box.Size();
  const SDL_Rect field{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&field);
}

void Display::PollEvents(const std::function<void(Request)>& on_request) {
  FollowKeyboardFocus();
  Input& input = Input::Get();
  const auto push = [&](Kind kind, int x, int y) {
    input.Push({kind, WorldToPoints().Unapply(Vec2(x, y)).value_or(Vec2(0))});
  };
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        on_request(Request::Quit);
        break;
      case SDL_WINDOWEVENT:
        if (graphics_) graphics_->FollowWindow(event.window);
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) on_request(Request::Leave);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          on_request(Request::Return);
        }
        break;
      case SDL_MOUSEMOTION:
        push(Kind::Move, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        push(event.button.state ? Kind::Press : Kind::Release, event.button.x, event.button.y);
        break;
      case SDL_MOUSEWHEEL:
        input.Push({Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}});
        break;
      case SDL_KEYDOWN:
        PushKey(event.key.keysym);
        break;
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) input.Push({Kind::Back});
        break;
      case SDL_TEXTINPUT:
        input.Push({Kind::Text, {}, event.text.text});
        break;
      case SDL_TEXTEDITING:
        input.Push({Kind::Composition, {}, event.edit.text});
        break;
    }
  }
}

}  // namespace plumtail
