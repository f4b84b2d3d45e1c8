#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/files.h"
#include "engine/assets/bitmap.h"
#include "engine/color.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/service.h"

namespace plumtail {

// The window. It shows the whole canvas as large as it fits, with plain bars beside it.
class Display : public Service<Display> {
 public:
  // What the window's events ask of the engine, beyond input.
  enum class Request { Quit, Leave, Return };

  // A hidden display needs no desktop, and starts its graphics only when something is captured.
  // A visible window keeps its size and place in `placement_file` between runs.
  explicit Display(bool visible, Path placement_file = {});
  ~Display();

  // Where the canvas goes in a window of that many pixels, in place of the largest exact fit.
  std::function<Rect(Vec2 window)> fit_canvas;
  // Of the bars beside the canvas. A new colour is drawn at the next picture.
  Color Bars() const { return bars_; }
  void SetBars(Color color) {
    bars_ = color;
    Invalidate();
  }

  // Of the part of the window that shows the canvas.
  Vec2 SizeInPixels() const;
  // Gives a hidden display a window of that many pixels, as a player's may be, in place of one
  // pixel a unit. Its graphics start afresh.
  void ResizeHidden(glm::ivec2 pixels);
  float DotsPerInch() const;

  // Draws the scene as it is now, and answers that part of the world.
  Bitmap Capture(const Rect& area = kCanvas, float pixels_per_unit = 1);

  // Shows the scene as it is now, unless the window shows just that already.
  void Present();
  // The next Present draws even if nothing has changed, as when the window has lost its picture.
  void Invalidate() { shown_ = {}; }
  // The picture that the window shows, bars and all; empty before the first Present.
  Bitmap OnShow();
  // That picture as the desktop shows it, where X shows the window, and all of it is on the
  // screen; otherwise empty.
  Bitmap OnTheDesktop();
  // How the picture on show differs from the same frame drawn afresh, whole, at the window's
  // size: not at all, unless drawing only what changed has gone wrong.
  struct Unlikeness {
    int64_t pixels = 0;
    // The largest difference in a channel of a pixel, out of 255.
    int most = 0;
  };
  Unlikeness UnlikeAFreshPicture();
  // The same for `shown`, such as the picture on the desktop.
  Unlikeness UnlikeAFreshPicture(const Bitmap& shown);
  // How many pictures Present has drawn.
  int64_t PicturesShown() const { return pictures_shown_; }
  // And how many of the window's pixels it drew for them.
  int64_t PixelsDrawn() const { return pixels_drawn_; }
  // Passes the window's input on to Input.
  void PollEvents(const std::function<void(Request)>& on_request);

 private:
  struct Graphics;

  Graphics& Started();
  Rect CanvasInPixels() const;
  // The frame on show, drawn whole into a picture of the window's size.
  Bitmap FreshPicture();
  Transform WorldToPoints() const;
  void FollowKeyboardFocus();
  // Of the painter as it was last filled; only the pixels in `damage`, if given, of which
  // `shown_` must be the survey.
  void Draw(const Rect& view, const Rect& target, const std::optional<Rect>& damage = std::nullopt);
  // The parts of the window that changed, or the whole of it, into the window or its kept picture.
  void Draw(const std::vector<Rect>& changes);

  bool visible_;
  Path placement_file_;
  glm::ivec2 hidden_size_ = kCanvasSize;
  Painter painter_;
  // What the picture on show shows; nothing when there is none.
  Color bars_{0x5b / 255.f, 0x3a / 255.f, 0x4a / 255.f};
  Renderer::Survey shown_;
  int64_t pictures_shown_ = 0;
  int64_t pixels_drawn_ = 0;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace plumtail
