#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "base/log.h"
#include "sdk/publisher/framework_utils.h"

namespace plumtail {

// A tracker's configuration. A text without braces gives an empty one. So does a malformed text,
// which is logged by `name` alone since it may hold a key.
template <typename JConfigFile>
JConfigFile LoadTrackerConfig(std::string_view name, std::string_view json) {
  if (!FrameworkUtils::HasBraces(json)) {
    LogInfo("Load JConfigFile... failed");
    return {};
  }
  LogInfo("Load JConfigFile... ok");
  const auto config = FrameworkUtils::TryJsonDeserialize<JConfigFile>(json);
  if (!config) LogError("{} read config error", name);
  return config.value_or(JConfigFile{});
}

struct JTDConfig {
  std::string AnalyticsAppID;
  std::string AnalyticsChannelID;

  static JTDConfig Load(std::string_view json) {
    return LoadTrackerConfig<JTDConfig>("JTDConfig", json);
  }
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"AnalyticsAppID", &JTDConfig::AnalyticsAppID},
                      JsonField{"AnalyticsChannelID", &JTDConfig::AnalyticsChannelID}};
  }
};

struct JTenjinConfig {
  std::string AnalyticsApiKey;

  static JTenjinConfig Load(std::string_view json) {
    return LoadTrackerConfig<JTenjinConfig>("JTenjinConfig", json);
  }
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"AnalyticsApiKey", &JTenjinConfig::AnalyticsApiKey}};
  }
};

}  // namespace plumtail
