/*
 * Ties each component name that a layout may use to the C++ type behind it, all through the one
 * Layouts passed in. The strings are what layouts refer to, so a type can be renamed in C++ as
 * long as its string here stays the same.
 */
#include "sdk/components.h"

#include "engine/layout/layouts.h"
#include "sdk/money/iap_manager.h"
#include "sdk/money/payment/test_store.h"
#include "sdk/money/ui_video_reward.h"
#include "sdk/publisher/app_state.h"
#include "sdk/publisher/local_position_printer.h"
#include "sdk/publisher/promotion/simple_webview.h"
#include "sdk/publisher/tesseras_system.h"
#include "sdk/vanto_rec.h"

namespace plumtail {

void RegisterSdkComponents(Layouts& layouts) {
  layouts.Register<VantoRec>("VantoRec");
  layouts.Register<IAP_Manager>("IAP_Manager");
  layouts.Register<UI_VideoReward>("UI_VideoReward");
  layouts.Register<FakeStoreDialog>("FakeStoreDialog");
  layouts.Register<SimpleWebview>("SimpleWebview");
  layouts.Register<GViewButton>("GViewButton");
  layouts.Register<SoundPauseComponents>("SoundPauseComponents");
  layouts.Register<LocalPositionPrinter>("LocalPositionPrinter");
  layouts.Register<TesserasAppRate>("TesserasAppRate");
}

}  // namespace plumtail
