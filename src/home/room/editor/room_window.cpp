/*
 * Keeps the zoom as an index into a table of scales. OnClick_Zoom moves the index, and SetZoom
 * applies it to the scrolled content and the wall buttons alike, so a level shows only after
 * SetZoom has run.
 */
#include "home/room/editor/room_window.h"

#include <algorithm>
#include <array>

#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "home/room/room_view.h"

namespace plumtail {
namespace {

constexpr std::array kZoomMagnification{0.7f, 1.0f, 1.4f, 2.0f};
constexpr int kClosestLevel = kZoomMagnification.size() - 1;
constexpr float kNudge = 0.02f;

}  // namespace

void RoomWindow::OnCreate() {
  room_ = Find<RoomView>("RoomView");
  Scroll_ = Find<ScrollView>("Scroll");
  OnTap(*this, "ButtonZoomIn", [this] { OnClick_Zoom(1); });
  OnTap(*this, "ButtonZoomOut", [this] { OnClick_Zoom(-1); });
}

void RoomWindow::SetZoom() {
  const float zoom = kZoomMagnification[zoomLevel_];
  Scroll_->Content().scale = Vec2(zoom);
  room_->Walls->ScaleButtonSize(zoom);
}

void RoomWindow::OnClick_Zoom(int value) {
  PlaySE("open");
  // From level 3, a step of 1 would give 4 and is held at 3, so the table is not read past its
  // ends.
  zoomLevel_ = std::clamp(zoomLevel_ + value, 0, kClosestLevel);
  SetZoom();
}

void RoomWindow::ForceScroll(int value) {
  // The step shrinks as the room grows: (2.0 - 0.7) * 0.02 = 0.026 at level 0, and 0.02 at level
  // 1.
  const float step = (kZoomMagnification.back() - kZoomMagnification[zoomLevel_]) * kNudge;
  Scroll_->SetPositionX(Scroll_->Position().x + (value == -1 ? -step : step));
}

void RoomWindow::EnableScroll(bool enable) { Scroll_->scrollable = enable; }

}  // namespace plumtail
