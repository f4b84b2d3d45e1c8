/*
 * Shows the ad banner while the panel is open and lays the view out at each opening.
 */
#include "home/room/editor/editor_panel.h"

#include "sdk/money/game_ad_manager.h"

namespace plumtail {

void EditorPanel::OnEnable() {
  GameAdManager::Instance().ShowBanner();
  Show();
}

void EditorPanel::DestoryUI() {
  GameAdManager::Instance().RemoveBanner();
  SetActive(false);
  Call(OnClose);
}

}  // namespace plumtail
