#include "sdk/publisher/game_consts.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "sdk/publisher/host.h"

namespace plumtail::GameConsts {

const std::string& BUNDLE_ID() { return Engine::Get().GetSettings().package_id; }
const std::string& StoreAppId() { return Engine::Get().GetSettings().store_app_id; }
const std::string& AdNetworkAppId() { return Engine::Get().GetSettings().ad_network_app_id; }

std::string GAME_INFO_URL() {
  const Settings& settings = Engine::Get().GetSettings();
  if (Host::platform == HostPlatform::Android) return "market://details?id=" + BUNDLE_ID();
  if (Host::platform != HostPlatform::IPhone) return settings.publisher_site;
  return fmt::format("{}/id{}", settings.store_ios, StoreAppId());
}

std::string GAME_REVIEW_URL() {
  if (Host::platform != HostPlatform::IPhone) return GAME_INFO_URL();
  const Settings& settings = Engine::Get().GetSettings();
  return fmt::format("{}/reviews?id={}&pageNumber=0&sortOrdering=2&mt=8", settings.store_ios,
                     StoreAppId());
}

}  // namespace plumtail::GameConsts
