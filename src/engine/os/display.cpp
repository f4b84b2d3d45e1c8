#include "engine/os/display.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/settings.h"
#include "engine/assets/bundle.h"
#include "engine/os/desktop.h"
#include "engine/os/x_window.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

// The pixels of the render target, or of the window, read a strip at a time: SDL and the driver
// each copy what a read asks for, which for a whole window at once is megabytes more at the peak.
Bitmap ReadPixels(SDL_Renderer* device, glm::ivec2 size) {
  constexpr int kRowsARead = 64;
  Bitmap bitmap(size.x, size.y);
  for (int top = 0; top < size.y; top += kRowsARead) {
    const SDL_Rect strip{0, top, size.x, std::min(kRowsARead, size.y - top)};
    SDL_RenderReadPixels(device, &strip, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, top), size.x * 4);
  }
  return bitmap;
}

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

// The file's place and size, or nothing when it does not hold them as WritePlacement writes them.
std::optional<WindowPlace> ParsePlacement(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto number = [&](const char* key) -> std::optional<int> {
    // Far beyond any screen, and still far from overflowing when added to another.
    constexpr double kFarthest = 1e6;
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number()) return std::nullopt;
    return static_cast<int>(std::clamp(found->get<double>(), -kFarthest, kFarthest));
  };
  const auto x = number("x"), y = number("y"), width = number("width"), height = number("height");
  const auto maximised = json.value("maximised", nlohmann::json(false));
  if (!x || !y || !width || !height || !maximised.is_boolean()) return std::nullopt;
  return WindowPlace{{*x, *y, *width, *height}, maximised.get<bool>()};
}

// Where the window was when the game last closed, no larger than the screen that it was on; or
// nothing for a window that would now lie off every screen. A file that cannot be used is set
// aside, as damaged preferences are, and the window opens at its first size.
std::optional<WindowPlace> ReadPlacement(const Path& file) {
  const auto text = file.empty() ? std::nullopt : ReadFile(file);
  if (!text) return std::nullopt;
  std::optional<WindowPlace> placement = ParsePlacement(*text);
  if (!placement) {
    try {
      LogWarning("The window's size and place could not be read, and are kept as {}",
                 SetAside(file).string());
    } catch (const std::exception& error) {
      LogWarning("{}", error.what());
    }
    return std::nullopt;
  }
  SDL_Rect& box = placement->box;
  if (box.w < kSmallestWindow.x || box.h < kSmallestWindow.y) return std::nullopt;
  for (int screen = 0; screen < SDL_GetNumVideoDisplays(); ++screen) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(screen, &bounds) != 0 || !SDL_HasIntersection(&box, &bounds)) {
      continue;
    }
    SDL_GetDisplayUsableBounds(screen, &bounds);
    // A window larger than the screen cannot be seen whole, and may be more than the graphics can
    // draw: it fills the screen in that direction instead.
    const auto fit = [](int& start, int& length, int screen_start, int screen_length) {
      if (length <= screen_length) return;
      start = screen_start;
      length = screen_length;
    };
    fit(box.x, box.w, bounds.x, bounds.w);
    fit(box.y, box.h, bounds.y, bounds.h);
    return placement;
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

// What of `rect` an item above `item` may leave in sight: nothing where one paints all of it
// opaque, and less where one paints it opaque across its width or height.
std::optional<Rect> Trimmed(const Renderer::Survey& survey, size_t item, Rect rect) {
  for (const Renderer::Survey::Cover& cover : survey.covers) {
    if (cover.item <= item) continue;
    const Rect& hole = cover.pixels;
    const bool across = hole.min.x <= rect.min.x && hole.max.x >= rect.max.x;
    const bool along = hole.min.y <= rect.min.y && hole.max.y >= rect.max.y;
    if (across && hole.min.y <= rect.min.y) rect.min.y = std::max(rect.min.y, hole.max.y);
    if (across && hole.max.y >= rect.max.y) rect.max.y = std::min(rect.max.y, hole.min.y);
    if (along && hole.min.x <= rect.min.x) rect.min.x = std::max(rect.min.x, hole.max.x);
    if (along && hole.max.x >= rect.max.x) rect.max.x = std::min(rect.max.x, hole.min.x);
    if (rect.IsEmpty()) return std::nullopt;
  }
  return rect;
}

// The same, and where one item above paints at least half of what is left, as the menu's panel
// does over the rain that falls across the whole window, the strips around it: four passes over
// thin strips cost far less than one over the whole. Other holes that would cut it into pieces are
// left alone, as more rectangles cost more passes than they save.
std::vector<Rect> Seen(const Renderer::Survey& survey, size_t item, const Rect& rect) {
  constexpr float kMostOfIt = 0.5f;
  const auto area = [](const Rect& r) { return r.IsEmpty() ? 0 : r.Size().x * r.Size().y; };
  const std::optional<Rect> seen = Trimmed(survey, item, rect);
  if (!seen) return {};
  Rect hole{};
  for (const Renderer::Survey::Cover& cover : survey.covers) {
    const Rect part = cover.pixels.Intersection(*seen);
    if (cover.item > item && area(part) > area(hole)) hole = part;
  }
  if (area(hole) < kMostOfIt * area(*seen)) return {*seen};
  const Rect& all = *seen;
  const Rect strips[] = {{all.min, {all.max.x, hole.min.y}},
                         {{all.min.x, hole.max.y}, all.max},
                         {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                         {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}};
  std::vector<Rect> parts;
  for (const Rect& strip : strips) {
    if (const auto part = strip.IsEmpty() ? std::nullopt : Trimmed(survey, item, strip)) {
      parts.push_back(*part);
    }
  }
  return parts;
}

// The parts of the window that differ between two frames, as whole-pixel rectangles. Each costs
// a pass over the items that reach into it, so beyond a few they are merged where that adds least,
// and when they come to most of the window it is drawn whole.
std::vector<Rect> Changes(const Renderer::Survey& before, const Renderer::Survey& now,
                          const Rect& window) {
  constexpr size_t kMostPasses = 12;
  constexpr float kMostShare = 0.6f;
  if (before.frame != now.frame) return {window};
  const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
  const auto both = [](const Rect& a, const Rect& b) {
    return Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
  };
  // What merging the rectangle into another adds to the pixels drawn.
  const auto cost = [&](const Rect& rect, const Rect& other) {
    return area(both(rect, other)) - area(rect) - area(other);
  };
  std::vector<Rect> changes;
  const auto add = [&](Rect rect) {
    rect = Rect{glm::floor(rect.min), glm::ceil(rect.max)}.Intersection(window);
    if (rect.IsEmpty()) return;
    for (;;) {
      const auto nearest = std::ranges::min_element(
          changes, {}, [&](const Rect& other) { return cost(rect, other); });
      if (nearest == changes.end() || (cost(rect, *nearest) > 0 && changes.size() < kMostPasses)) {
        break;
      }
      rect = both(rect, *nearest);
      changes.erase(nearest);
    }
    changes.push_back(rect);
  };
  const auto add_item = [&](const Renderer::Survey& survey, size_t item) {
    for (const Rect& seen : Seen(survey, item, survey.reaches[item])) add(seen);
  };
  // Items that came or went between the two frames are skipped over, so long as they are few.
  constexpr size_t kLookAhead = 4;
  const auto record = [](const Renderer::Survey& survey, size_t i) {
    const size_t start = i ? survey.ends[i - 1] : 0;
    return std::string_view(survey.items).substr(start, survey.ends[i] - start);
  };
  const auto same = [&](size_t i, size_t j) {
    return i < before.ends.size() && j < now.ends.size() && record(before, i) == record(now, j);
  };
  size_t i = 0;
  size_t j = 0;
  while (i < before.ends.size() && j < now.ends.size()) {
    if (same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    size_t gone = 1;
    size_t come = 1;
    for (size_t k = 1; k <= kLookAhead; ++k) {
      if (same(i + k, j)) {
        std::tie(gone, come) = std::pair(k, 0);
        break;
      }
      if (same(i, j + k)) {
        std::tie(gone, come) = std::pair(0, k);
        break;
      }
    }
    for (; gone > 0; --gone) add_item(before, i++);
    for (; come > 0; --come) add_item(now, j++);
  }
  for (; i < before.ends.size(); ++i) add_item(before, i);
  for (; j < now.ends.size(); ++j) add_item(now, j);
  float changed = 0;
  for (const Rect& rect : changes) changed += area(rect);
  if (changed > kMostShare * area(window)) return {window};
  return changes;
}

// Whether the window has been given a size other than `size` since the events were last polled.
bool ResizedFrom(glm::ivec2 size) {
  constexpr int kMostEvents = 64;
  SDL_PumpEvents();
  SDL_Event events[kMostEvents];
  const int count =
      SDL_PeepEvents(events, kMostEvents, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  return count < 0 || count == kMostEvents ||
         std::any_of(events, events + count, [size](const SDL_Event& event) {
           return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                  glm::ivec2(event.window.data1, event.window.data2) != size;
         });
}

// Copies rectangles of a visible window's back buffer to the screen, leaving the back buffer as
// it was, through the OpenGL driver's extension for that on X11. Tests false where there is none,
// as on other desktops.
class BackBufferCopier {
 public:
  // With the window's OpenGL context current.
  static BackBufferCopier Find() {
    BackBufferCopier copier;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return copier;
    using Query = const char* (*)(void* display, int screen);
    using Current = void* (*)();
    using Drawable = unsigned long (*)();
    const auto query = reinterpret_cast<Query>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto display = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable =
        reinterpret_cast<Drawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    if (!query || !display || !drawable || !display() || !drawable()) return copier;
    const char* extensions = query(display(), 0);
    if (!extensions ||
        std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
      return copier;
    }
    copier.copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    copier.display_ = display();
    copier.drawable_ = drawable();
    return copier;
  }

  explicit operator bool() const { return copy_ != nullptr; }

  // `part` in whole pixels from the upper left of a window `height` pixels high.
  void Copy(const Rect& part, int height) const {
    const glm::ivec2 min = part.min;
    const glm::ivec2 size = part.Size();
    copy_(display_, drawable_, min.x, height - min.y - size.y, size.x, size.y);
  }

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                 int height);
  CopySubBuffer copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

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
  // The window's own picture stays from one frame to the next where it is never swapped: a
  // hidden window's has nothing to swap with, and a visible one shows the parts that changed
  // through `back_buffer_copier`. Elsewhere, or where PLUMTAIL_KEPT_TEXTURE asks, the window loses
  // its picture at each swap, so the picture is kept in `picture` and copied whole into the window
  // for each new one; a whole new picture goes straight to the window, which costs half as much,
  // and leaves that one behind.
  bool window_keeps_picture = false;
  BackBufferCopier back_buffer_copier;
  // The size of the back buffer that the copier copies from, where it is known. The driver reads
  // the window's size only after a swap, and until then copies from a back buffer of the old
  // size: drawn upside down by the difference, and past its end where the window grew, which X
  // answers with an error that ends the game.
  glm::ivec2 back_buffer_size{};
  // Where PLUMTAIL_CHECK_WINDOW asks, what the desktop shows is compared with a whole redraw at
  // each new size of the window, once it shows its first picture there.
  bool checks_each_size = false;
  glm::ivec2 checked_size{};
  sdl::Owned<SDL_Texture> picture;
  glm::ivec2 picture_size{};
  bool picture_is_current = false;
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

  // For a driver whose copies of parts of the back buffer go wrong, and to try on any desktop the
  // way of windows that lose their picture at each swap.
  const auto asked = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && std::string_view(value) != "" && std::string_view(value) != "0";
  };
  const bool kept_in_texture = asked("PLUMTAIL_KEPT_TEXTURE");
  auto graphics = std::make_unique<Graphics>();
  // For a test of the window's graphics on a real desktop.
  graphics->checks_each_size = visible_ && asked("PLUMTAIL_CHECK_WINDOW");
  const glm::ivec2 size = visible_ ? FirstWindowSize() : hidden_size_;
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
    if (!kept_in_texture) graphics->back_buffer_copier = BackBufferCopier::Find();
  }
  graphics->window_keeps_picture = !kept_in_texture && (!visible_ || graphics->back_buffer_copier);
  if (visible_ || kept_in_texture) {
    LogInfo("The window {} its picture between frames{}",
            graphics->window_keeps_picture ? "keeps" : "does not keep",
            kept_in_texture ? ", as PLUMTAIL_KEPT_TEXTURE asks" : "");
  }
  return *(graphics_ = std::move(graphics));
}

Rect Display::CanvasInPixels() const {
  glm::ivec2 window = hidden_size_;
  if (visible_) SDL_GetWindowSizeInPixels(graphics_->window.get(), &window.x, &window.y);
  if (fit_canvas) return fit_canvas(glm::max(window, 1));
  const Vec2 fit = Vec2(glm::max(window, 1)) / kCanvasSize;
  const Vec2 size = kCanvasSize * std::min(fit.x, fit.y);
  const Vec2 corner = glm::floor((Vec2(window) - size) / 2.f + 0.01f);
  return {corner, corner + size};
}

Vec2 Display::SizeInPixels() const { return CanvasInPixels().Size(); }

void Display::ResizeHidden(glm::ivec2 pixels) {
  if (visible_) throw std::logic_error("only a hidden display can be resized");
  hidden_size_ = glm::max(pixels, 1);
  graphics_.reset();
  Invalidate();
}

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

void Display::Draw(const Rect& view, const Rect& target, const std::optional<Rect>& damage) {
  SDL_Renderer* device = graphics_->device.get();
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
  SDL_SetRenderDrawColor(device, channel(bars_.r), channel(bars_.g), channel(bars_.b),
                         channel(bars_.a));
  if (damage) {
    const SDL_Rect pixels{static_cast<int>(damage->min.x), static_cast<int>(damage->min.y),
                          static_cast<int>(damage->Size().x), static_cast<int>(damage->Size().y)};
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(device, &pixels);
  } else {
    SDL_RenderClear(device);
  }
  if (damage) {
    graphics_->renderer->Draw(painter_, view, target, shown_, *damage);
  } else {
    graphics_->renderer->Draw(painter_, view, target);
  }
}

Bitmap Display::Capture(const Rect& area, float pixels_per_unit) {
  SDL_Renderer* device = Started().device.get();
  const glm::ivec2 size = glm::max(glm::round(area.Size() * pixels_per_unit), 1.f);
  const sdl::Owned<SDL_Texture> target(
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  sdl::Require(target && SDL_SetRenderTarget(device, target.get()) == 0, "capture the screen");
  Stage::Get().Root().Arrange();
  painter_.Clear();
  painter_.to_pixels = Renderer::ToPixels(area, {{0, 0}, size});
  Stage::Get().Draw(painter_);
  Draw(area, {{0, 0}, size});
  graphics_->renderer->EndFrame(painter_);
  Bitmap bitmap = ReadPixels(device, size);
  SDL_SetRenderTarget(device, nullptr);
  return bitmap;
}

// Without a graphics card a frame costs milliseconds of every core. Most of the window stays as
// it was from one frame to the next, and often all of it does.
void Display::Present() {
  Graphics& graphics = Started();
  SDL_Renderer* device = graphics.device.get();
  glm::ivec2 window;
  SDL_GetRendererOutputSize(device, &window.x, &window.y);
  window = glm::max(window, 1);
  if (graphics.picture_size != window) {
    graphics.picture.reset();
    graphics.picture_size = window;
    graphics.picture_is_current = false;
    Invalidate();
  }
  const bool new_back_buffer = graphics.back_buffer_copier && graphics.back_buffer_size != window;
  if (new_back_buffer) {
    // One swap has the driver size the back buffer afresh, at the first drawing after it, and
    // loses the picture.
    SDL_RenderPresent(device);
    Invalidate();
  }

  const Rect target = CanvasInPixels();
  painter_.Clear();
  painter_.to_pixels = Renderer::ToPixels(kCanvas, target);
  Stage::Get().Draw(painter_);
  Renderer::Survey survey = graphics.renderer->Look(painter_, kCanvas, target);
  const std::vector<Rect> changes = Changes(shown_, survey, {{0, 0}, Vec2(window)});
  if (changes.empty()) return;
  shown_ = std::move(survey);
  Draw(changes);
  ++pictures_shown_;
  for (const Rect& change : changes) {
    pixels_drawn_ += static_cast<int64_t>(change.Size().x) * static_cast<int64_t>(change.Size().y);
  }
  graphics.renderer->EndFrame(painter_);
  if (graphics.back_buffer_copier) {
    SDL_RenderFlush(device);
    if (new_back_buffer) {
      // The driver took the size that X gave the window as it drew, and X tells of each change
      // before it answers: where it has told of no other since `window` was read, that is the
      // back buffer's size. Otherwise the next frame swaps again, at the size that came.
      if (ResizedFrom(window)) return;
      graphics.back_buffer_size = window;
    }
    for (const Rect& change : changes) graphics.back_buffer_copier.Copy(change, window.y);
  } else if (visible_) {
    SDL_RenderPresent(device);
  } else {
    // There is nowhere to show it, but asking for a pixel waits until it has been drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Bitmap::Pixel pixel;
    SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  if (graphics.checks_each_size && graphics.checked_size != window) {
    graphics.checked_size = window;
    const Unlikeness unlike = UnlikeAFreshPicture(OnTheDesktop());
    if (unlike.pixels == 0) {
      LogInfo("At {}x{} the window shows what a whole redraw shows", window.x, window.y);
    } else {
      LogError("At {}x{} the window shows {} pixels unlike a whole redraw, by up to {}/255",
               window.x, window.y, unlike.pixels, unlike.most);
    }
  }
}

void Display::Draw(const std::vector<Rect>& changes) {
  Graphics& graphics = *graphics_;
  SDL_Renderer* device = graphics.device.get();
  const Rect target = CanvasInPixels();
  const glm::ivec2 window = graphics.picture_size;
  const bool is_whole = changes.size() == 1 && changes[0].Size() == Vec2(window);
  if (graphics.window_keeps_picture && is_whole) {
    Draw(kCanvas, target);
  } else if (graphics.window_keeps_picture) {
    for (const Rect& change : changes) Draw(kCanvas, target, change);
  } else if (is_whole) {
    Draw(kCanvas, target);
    graphics.picture_is_current = false;
  } else {
    if (!graphics.picture) {
      graphics.picture.reset(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, window.x, window.y));
      sdl::Require(graphics.picture != nullptr, "keep the window's picture");
      SDL_SetTextureBlendMode(graphics.picture.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(graphics.picture.get(), SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(device, graphics.picture.get());
    if (graphics.picture_is_current) {
      for (const Rect& change : changes) Draw(kCanvas, target, change);
    } else {
      Draw(kCanvas, target);
      graphics.picture_is_current = true;
    }
    SDL_SetRenderTarget(device, nullptr);
    SDL_RenderCopy(device, graphics.picture.get(), nullptr, nullptr);
  }
}

Bitmap Display::OnShow() {
  if (!graphics_ || pictures_shown_ == 0) return {};
  SDL_Renderer* device = graphics_->device.get();
  const glm::ivec2 size = graphics_->picture_size;
  if (graphics_->picture_is_current) SDL_SetRenderTarget(device, graphics_->picture.get());
  Bitmap bitmap = ReadPixels(device, size);
  SDL_SetRenderTarget(device, nullptr);
  return bitmap;
}

Bitmap Display::OnTheDesktop() {
  if (!visible_ || !graphics_) return {};
  return ReadFromX(graphics_->window.get()).value_or(Bitmap());
}

Bitmap Display::FreshPicture() {
  SDL_Renderer* device = Started().device.get();
  const glm::ivec2 size = graphics_->picture_size;
  const sdl::Owned<SDL_Texture> target(
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  sdl::Require(target && SDL_SetRenderTarget(device, target.get()) == 0, "draw a fresh picture");
  Draw(kCanvas, CanvasInPixels());
  Bitmap bitmap = ReadPixels(device, size);
  SDL_SetRenderTarget(device, nullptr);
  return bitmap;
}

Display::Unlikeness Display::UnlikeAFreshPicture() { return UnlikeAFreshPicture(OnShow()); }

Display::Unlikeness Display::UnlikeAFreshPicture(const Bitmap& shown) {
  if (shown.pixels.empty() || !graphics_ ||
      glm::ivec2(shown.width, shown.height) != graphics_->picture_size) {
    return {std::numeric_limits<int64_t>::max(), 255};
  }
  const Bitmap fresh = FreshPicture();
  Unlikeness unlike;
  for (size_t i = 0; i < shown.pixels.size(); ++i) {
    const Bitmap::Pixel a = shown.pixels[i];
    const Bitmap::Pixel b = fresh.pixels[i];
    const int most = std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    unlike.pixels += most > 0;
    unlike.most = std::max(unlike.most, most);
  }
  return unlike;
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
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          Invalidate();
        }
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
