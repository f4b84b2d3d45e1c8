/*
 * Scales the home map's scroll content in four steps, from 1 to 2 times. The level is loaded when
 * the component is created, changed by the buttons and saved when the component is disabled, not
 * at each press.
 */
#include "home/hud/ui_map_zoom.h"

#include <algorithm>
#include <array>

#include "core/save/plain_store.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace plumtail {
namespace {

constexpr char kZoomKey[] = "MapZoomLevel";
constexpr std::array zoomMagnification{1.f, 1.2f, 1.5f, 2.f};

}  // namespace

void UI_Map_Zoom::OnCreate() {
  mapPanel_ = Stage::Get().Root().Find<ScrollView>("MapScroll")->Content();
  OnTap(*this, "ButtonZoomIn", [this] { OnClick_ZoomIn(); });
  OnTap(*this, "ButtonZoomOut", [this] { OnClick_ZoomOut(); });
  SetZoom(Load::LoadInt(kZoomKey));
}

void UI_Map_Zoom::OnDisable() { Save::SaveInt(kZoomKey, zoomLevel_); }

void UI_Map_Zoom::ZoomBy(int steps) {
  PlaySE("open");
  SetZoom(zoomLevel_ + steps);
}

void UI_Map_Zoom::SetZoom(int level) {
  // Saved levels and button steps both pass through here, so the index always fits the table.
  // Zooming in at level 3 asks for 4 and stays at 3, which is 2 times.
  zoomLevel_ = std::clamp<int>(level, 0, zoomMagnification.size() - 1);
  mapPanel_->scale = Vec2(zoomMagnification[zoomLevel_]);
}

}  // namespace plumtail
