/*
 * Decides which ad plug-in serves banners, interstitials and reward videos, and creates it on
 * demand as a component of the manager's owner. Each getter passes its own config field to Choose,
 * which looks at the host and then at the config that GetConfig reads from resources and keeps.
 * The choice is made anew on every call, so a config found late takes effect from the next getter
 * call on.
 */
#include "sdk/money/ads/ad_mgr.h"

#include "base/log.h"
#include "sdk/publisher/framework_utils.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/package/streaming_asset_stream.h"

namespace plumtail {

void ScriptableTsrADConfig::LoadConfigureJson() {
  try {
    // A failure here is only logged, and the ids are still looked for below.
    StreamingAssetStream::Initialize();
  } catch (const std::exception& error) {
    LogError("The application package cannot be indexed: {}", error.what());
  }
  const auto text = Host::ReadResource("AndroidConfig/TsrADLocalData");
  try {
    if (text) AdConfigureIDs = FrameworkUtils::JsonDeserialize<decltype(AdConfigureIDs)>(*text);
  } catch (const FormatError& error) {
    LogError("The ad ids cannot be read: {}", error.what());
  }
}

std::optional<std::string> ScriptableTsrADConfig::GetAdConfigureID(std::string_view key) const {
  for (const auto& [name, id] : AdConfigureIDs) {
    if (EqualsIgnoreCase(name, key)) return id;
  }
  return std::nullopt;
}

// Kept once found; while it is missing, each call looks for it again.
const std::optional<ScriptableTsrADConfig>& TesserasAdMgr::GetConfig() {
  static std::optional<ScriptableTsrADConfig> mScriptableTsrADConfig;
  if (mScriptableTsrADConfig) return mScriptableTsrADConfig;
  mScriptableTsrADConfig = FrameworkUtils::TryJsonDeserialize<ScriptableTsrADConfig>(
      Host::ReadResource("TsrAdConfigData").value_or(""));
  // The ids are not among JsonFields, so they are filled from their own resource, once, when the
  // config is first found.
  if (mScriptableTsrADConfig) mScriptableTsrADConfig->LoadConfigureJson();
  return mScriptableTsrADConfig;
}

void TesserasAdMgr::Init() {
  if (std::exchange(isInit, true)) return;
  Owner().name = "TesserasAdMgr";
  // The three getters may return the same component, so a plug-in's Init has to bear being called
  // up to three times in a row.
  GetBannerPlugin().Init();
  GetInstPlugin().Init();
  GetRewardPlugin().Init();
  LogInfo(
      "[TesserasAdMgr]ENABLE_AD_TEST is disabled, if you wanner show ad TEST,add ENABLE_AD_TEST to "
      "Vireo build options");
  LogInfo(
      "[TesserasAdMgr]ENABLE_AD_LOG is disabled, if you wanner show ad log,add ENABLE_AD_LOG to "
      "Vireo build options");
}

TesserasAdTemplate& TesserasAdMgr::GetBannerPlugin() {
  return Choose(&ScriptableTsrADConfig::AndroidBannerPlatform);
}

TesserasAdTemplate& TesserasAdMgr::GetInstPlugin() {
  return Choose(&ScriptableTsrADConfig::AndroidInstPlatform);
}

TesserasAdTemplate& TesserasAdMgr::GetRewardPlugin() {
  return Choose(&ScriptableTsrADConfig::AndroidVideoPlatform);
}

template <typename Plugin>
Plugin& TesserasAdMgr::Attached() {
  // Reusing the component already on the owner is what lets several kinds of ad share one plug-in
  // and its state.
  const Ref<Plugin> found = Owner().Get<Plugin>();
  return found ? *found : *Owner().Add<Plugin>();
}

TesserasAdTemplate& TesserasAdMgr::Choose(int ScriptableTsrADConfig::*platform) {
  if (Host::is_editor || Host::platform == HostPlatform::MacEditor ||
      Host::platform == HostPlatform::WindowsEditor) {
    return Attached<TesserasAdPCStub>();
  }
  const auto& config = GetConfig();
  // The network is used only for the value 1 (TsrADSDK). With 0, another number or no config at
  // all, the stub is attached instead.
  if (!config) {
    LogWarning("Ad config ScriptableTsrADConfig not found");
  } else if (E_AndroidAdPlatform{(*config).*platform} == E_AndroidAdPlatform::TsrADSDK) {
    return Attached<TesserasTsrADSDKAndroid>();
  }
  return Attached<TesserasAdPCStub>();
}

}  // namespace plumtail
