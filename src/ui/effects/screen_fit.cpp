/*
 * Adapts a fixed canvas to the real screen. The two camera components each install a fit_canvas
 * function on Display that turns a screen size into a rectangle in pixels; they share that one
 * slot, so the last to be created decides. UIResizer and UI_EventSystem_DragFix read the display
 * size when enabled or created, to set insets and the drag distance.
 */
#include "ui/effects/screen_fit.h"

#include <cmath>

#include "base/numbers.h"
#include "core/extensions/node_extensions.h"
#include "engine/layout/layout_element.h"
#include "engine/os/display.h"
#include "engine/scene/input.h"

namespace plumtail {

// For a 9 by 16 canvas on a 1080 by 2400 screen, design is 1.78 and actual 2.22, so the share is
// 0.8 and the viewport runs from 0.1 to 0.9 in height.
Rect CameraAspectComponents::ViewportFor(Vec2 screen) {
  const double design = kCanvasSize.y / kCanvasSize.x;
  const double actual = screen.y / screen.x;
  // Index 0 is x, for bars at the sides of a wider screen; index 1 is y, for bars above and below
  // a taller one.
  const int barred = design > actual ? 0 : 1;
  const double share = std::min(design, actual) / std::max(design, actual);
  Rect viewport{{0, 0}, {1, 1}};
  viewport.min[barred] = static_cast<float>(RoundHalfEven((1 - share) / 2, 2));
  viewport.max[barred] = viewport.min[barred] + static_cast<float>(RoundHalfEven(share, 2));
  return viewport;
}

void CameraAspectComponents::OnCreate() {
  // Captures nothing, so it stays valid after Remove() takes this component away.
  Display::Get().fit_canvas = [](Vec2 screen) {
    const Rect viewport = ViewportFor(screen);
    return Rect{viewport.min * screen, viewport.max * screen};
  };
  Remove();
}

namespace {

constexpr Color kNarrowBackground{0, 0, 0, 0.1f};

bool IsNarrow(Vec2 screen) {
  constexpr float kDesignRatio = 9.f / 16;
  return screen.x / screen.y < kDesignRatio;
}

}  // namespace

float CameraAspectComponents2::OrthographicSizeFor(Vec2 screen) {
  return (IsNarrow(screen) ? screen.y / screen.x * kCanvasSize.x : kCanvasSize.y) / 2;
}

void CameraAspectComponents2::OnCreate() {
  Display::Get().fit_canvas = [](Vec2 screen) {
    // Once the screen has been narrow, what shows above and below the design is a faint black.
    if (IsNarrow(screen)) Display::Get().SetBars(kNarrowBackground);
    // On a narrow screen the factor reduces to screen.x / kCanvasSize.x, which fills the width;
    // otherwise it is screen.y / kCanvasSize.y, which fills the height. The result is centred.
    const Vec2 size = kCanvasSize * screen.y / (2 * OrthographicSizeFor(screen));
    return Rect{(screen - size) / 2.f, (screen + size) / 2.f};
  };
}

void UIResizer::Configure(const LayoutElement& element) {
  // The current value is the fallback, so a missing attribute keeps the member's default.
  min_top_px_ = element.Number("min-top", min_top_px_);
  min_bottom_px_ = element.Number("min-bottom", min_bottom_px_);
  max_top_px_ = element.Number("max-top", max_top_px_);
  max_bottom_px_ = element.Number("max-bottom", max_bottom_px_);
  point_ = static_cast<int>(element.Number("point", point_));
}

void UIResizer::OnEnable() { FitTo(Display::Get().SizeInPixels()); }

void UIResizer::FitTo(Vec2 screen) {
  // The cast drops the fraction: 1080 by 2400 gives 2 and counts as tall with a point of 2, while
  // 1080 by 1920 gives 1 and does not. A width below 1 gives 0 and avoids the division.
  const int ratio = screen.x >= 1 ? static_cast<int>(screen.y / screen.x) : 0;
  const bool is_tall = point_ <= ratio;
  SetTop(Owner(), is_tall ? max_top_px_ : min_top_px_);
  SetBottom(Owner(), is_tall ? max_bottom_px_ : min_bottom_px_);
}

void UI_EventSystem_DragFix::Configure(const LayoutElement& element) {
  dragThresholdCM_ = element.Number("drag-centimetres", dragThresholdCM_);
}

void UI_EventSystem_DragFix::SetDragThreshold() {
  constexpr float kCentimetresPerInch = 2.54f;
  const Display& display = Display::Get();
  // Whole pixels first, then canvas units: 0.5 cm at 160 dots per inch is 31 pixels, which becomes
  // 62 units on a screen half as many pixels wide as the canvas.
  const float pixels = std::trunc(dragThresholdCM_ * display.DotsPerInch() / kCentimetresPerInch);
  Input::Get().drag_threshold = pixels * kCanvasSize.x / display.SizeInPixels().x;
}

}  // namespace plumtail
