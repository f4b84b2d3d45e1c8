#include "main/game.h"

#include "app/components.h"
#include "app/hooks.h"
#include "app/update/update_list.h"
#include "collection/components.h"
#include "collection/trip/game_manager.h"
#include "core/components.h"
#include "core/hooks.h"
#include "device/notification_center.h"
#include "device/platform_stand_ins.h"
#include "device/publisher_stand_ins.h"
#include "engine/clock.h"
#include "engine/layout/layouts.h"
#include "engine/os/bridge.h"
#include "engine/scene/stage.h"
#include "home/components.h"
#include "home/map/home_manager.h"
#include "net/calls/ajax_store.h"
#include "net/calls/ajax_time.h"
#include "net/gateway/components.h"
#include "sdk/components.h"
#include "sdk/money/game_ad_manager.h"
#include "social/components.h"
#include "ui/components.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

void RegisterComponents(Layouts& layouts) {
  RegisterCoreComponents(layouts);
  RegisterUiComponents(layouts);
  RegisterNetComponents(layouts);
  RegisterSdkComponents(layouts);
  RegisterAppComponents(layouts);
  RegisterHomeComponents(layouts);
  RegisterCollectionComponents(layouts);
  RegisterSocialComponents(layouts);
}

// The few calls that go up the folder order.
void ConnectHooks() {
  // The manager is looked up when the hook is called and not here, so it need not exist yet while
  // the hooks are being connected.
  Ajax_Store::remove_banner = [] { GameAdManager::Instance().RemoveBanner(); };
  hooks::ask_server_time = Ajax_Time::GetTime;
  hooks::bundle_version = LocalBundleVersion;
  hooks::forget_bundle = ForgetLocalBundle;
  hooks::show_loading = [](bool shown) { Ui().ShowLoading(shown); };
  hooks::open_dialogue = [](const std::string& text) { Ui().OpenDialogue(text); };
  hooks::change_my_room_enable_state = [](bool always_shown) {
    // With no Home_Manager in the scene, the request is dropped.
    if (const auto home = FindInScene<Home_Manager>()) home->ChangeMyRoomEnableState(always_shown);
  };
  hooks::check_game_value_on_server = [] {
    const Ref<Game_Manager> home = FindInScene<Game_Manager>();
    if (home) home->CheckGameValueOnServer();
    // Tells the caller whether there was a Game_Manager to pass the check to; false means that
    // none was started.
    return bool(home);
  };
}

// Looks at the pair of addresses for the chosen kind of build and ignores the other: with
// is_release set, an empty test address does not start a server.
bool NeedsLocalServer(const Settings& settings) {
  return settings.is_release
             ? settings.game_server_release.empty() || settings.resource_server_release.empty()
             : settings.game_server_test.empty() || settings.resource_server_test.empty();
}

}  // namespace

// WithServer runs while engine_ is being initialised and fills server_, so server_ must stay
// declared before engine_. That order also keeps the server alive until the engine has been
// destroyed.
Game::Game(EngineOptions options) : engine_(WithServer(std::move(options))) {
  RegisterComponents(Layouts::Get());
  ConnectHooks();
  InstallPlatformStandIns(Bridge::Get());
  NotificationCenter::Install();
  InstallPublisherStandIns(Bridge::Get());
}

EngineOptions Game::WithServer(EngineOptions options) {
  // A reference into options, so the addresses written below are part of what is returned.
  Settings& settings = options.settings;
  if (!NeedsLocalServer(settings)) return options;

  LocalServer::Options local{settings, options.data_folder};
  // The server takes its time from the engine's clock if one was given. The clock is captured by
  // itself, because options is gone once this function has returned.
  if (options.clock) local.utc_now = [clock = options.clock] { return clock->UtcNow(); };
  server_.emplace(std::move(local));
  // Fills every blank among the four, not just the pair that called for the server. An address
  // that is set stays: with a game server given and no resource server, only the resources come
  // from the local one.
  for (std::string* address : {&settings.game_server_release, &settings.game_server_test,
                               &settings.resource_server_release, &settings.resource_server_test}) {
    if (address->empty()) *address = server_->Address();
  }
  return options;
}

void Game::Start() { Stage::Get().LoadScene("Setting"); }

}  // namespace plumtail
