/*
 * Puts the stored screenshot on the "BackgroundImage" node at start; without pixels, the layout's
 * own image stays.
 */
#include "social/feed/scene_sns_sub.h"

#include "core/main_system.h"
#include "engine/widgets/image.h"

namespace plumtail {

void Scene_SNS_Sub::OnStart() {
  const Bitmap& screenshot = MainSystem::Instance().GameScreenShot;
  if (screenshot.pixels.empty()) return;
  Find<Image>("BackgroundImage")->SetSprite(MainSystem::ConvertToSprite(screenshot));
}

}  // namespace plumtail
