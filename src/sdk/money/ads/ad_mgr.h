#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "base/formats/json_value.h"
#include "base/ordered_map.h"
#include "sdk/money/ads/ad_plugins.h"
#include "sdk/publisher/singleton.h"

namespace plumtail {

enum class E_AndroidAdPlatform { NONE = 0, TsrADSDK = 1 };
enum class E_IOSAdPlatform { NONE = 0, Mediation = 2 };

// Which network serves each kind of ad, as one of those, and the networks' ids. The Android
// choices decide on every platform.
struct ScriptableTsrADConfig {
  struct GameADIDItem {
    std::string Key;
    std::string Value;
  };

  int AndroidBannerPlatform = 1;
  int AndroidInstPlatform = 1;
  int AndroidVideoPlatform = 1;
  int IOSBannerPlatform = 2;
  int IOSInstPlatform = 2;
  int IOSVideoAdPlatform = 2;
  OrderedMap<std::string, std::string> AdConfigureIDs;

  // Logs what it cannot read, and keeps the ids that it has.
  void LoadConfigureJson();
  // In any letter case.
  std::optional<std::string> GetAdConfigureID(std::string_view key) const;

  static constexpr auto JsonFields() {
    using T = ScriptableTsrADConfig;
    return std::tuple{JsonField{"AndroidBannerPlatform", &T::AndroidBannerPlatform},
                      JsonField{"AndroidInstPlatform", &T::AndroidInstPlatform},
                      JsonField{"AndroidVideoPlatform", &T::AndroidVideoPlatform},
                      JsonField{"IOSBannerPlatform", &T::IOSBannerPlatform},
                      JsonField{"IOSInstPlatform", &T::IOSInstPlatform},
                      JsonField{"IOSVideoAdPlatform", &T::IOSVideoAdPlatform}};
  }
};

// Chooses the plug-in for each kind of ad. Kinds that share a network share its component.
class TesserasAdMgr final : public SingletonMono<TesserasAdMgr> {
 public:
  // None when the game ships without one.
  static const std::optional<ScriptableTsrADConfig>& GetConfig();
  // No device counts as one.
  static bool IsModernModels() { return false; }

  void Init();
  TesserasAdTemplate& GetBannerPlugin();
  TesserasAdTemplate& GetInstPlugin();
  TesserasAdTemplate& GetRewardPlugin();

 private:
  TesserasAdTemplate& Choose(int ScriptableTsrADConfig::*platform);
  template <typename Plugin>
  Plugin& Attached();

  bool isInit = false;
};

}  // namespace plumtail
