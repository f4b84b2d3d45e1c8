#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "base/log.h"
#include "sdk/publisher/framework_utils.h"

namespace plumtail {

// A tracker's configuration. A text without braces gives an empty one. So does a malformed text,
// which is logged by the file's name alone since it may hold a key.
template <typename File>
struct TrackerConfig {
  using JConfigFile = File;

  JConfigFile Config;

  static JConfigFile Load(std::string_view json) {
    if (!FrameworkUtils::HasBraces(json)) {
      LogInfo("Load JConfigFile... failed");
      return {};
    }
    LogInfo("Load JConfigFile... ok");
    const auto config = FrameworkUtils::TryJsonDeserialize<JConfigFile>(json);
    if (!config) LogError("{} read config error", File::kName);
    return config.value_or(JConfigFile{});
  }

  void ReadConfig(std::string_view json) { Config = Load(json); }
};

struct AnalyticsConfigFile {
  static constexpr std::string_view kName = "JTDConfig";

  std::string AnalyticsAppID;
  std::string AnalyticsChannelID;

  static constexpr auto JsonFields() {
    using T = AnalyticsConfigFile;
    return std::tuple{JsonField{"AnalyticsAppID", &T::AnalyticsAppID},
                      JsonField{"AnalyticsChannelID", &T::AnalyticsChannelID}};
  }
};

struct AttributionConfigFile {
  static constexpr std::string_view kName = "JTenjinConfig";

  std::string AnalyticsApiKey;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"AnalyticsApiKey", &AttributionConfigFile::AnalyticsApiKey}};
  }
};

using JTDConfig = TrackerConfig<AnalyticsConfigFile>;
using JTenjinConfig = TrackerConfig<AttributionConfigFile>;

}  // namespace plumtail
