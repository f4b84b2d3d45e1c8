/*
 * Sends ad commands to the Java bridge class and turns the messages that come back into the
 * actions of the current show. A show starts in Begin, which stores its two actions in show_, and
 * ends in onShowFailedCallback or onADCloseCallback, which take them out again. Banner messages go
 * to bannerListener instead and leave show_ alone.
 */
#include "sdk/money/ads/android_ads.h"

#include "base/log.h"
#include "engine/os/bridge.h"

namespace plumtail {
namespace {

constexpr char MGR_CLASS_NAME[] = "com.quillon.tesseras_adsdk.tsradsdkvireobridge.VireoBridge";

void CallAds(std::string_view method, const Bridge::Arguments& arguments = {}) {
  Bridge::Get().CallInstance(MGR_CLASS_NAME, method, arguments);
}

}  // namespace

TsrADSDK::TsrADSDK() {
  // Nothing ends yet when the ad appears. The actions wait in show_ until the close or the failure
  // is reported.
  Handle("onShowSuccessCallback", [] {});
  Handle("onShowFailedCallback", [this] { onShowFailedCallback(); });
  Handle("onADCompleteCallback", [] { LogInfo("onADCompleteCallback"); });
  Handle("onADClickCallback", [] { LogInfo("onADClickCallback"); });
  Handle("onADCloseCallback", [this] { onADCloseCallback(); });
  Handle("onBannerLoadedCallback", [] {});
  Handle("onBannerShowCallback",
         [this](const std::string& text) { Call(bannerListener.onBannerShow, text); });
  Handle("onBannerCloseCallback",
         [this](const std::string& text) { Call(bannerListener.onBannerClose, text); });
  Handle("onBannerErrorCallback",
         [this](const std::string& text) { Call(bannerListener.onBannerError, text); });
}

void TsrADSDK::Initialize() { CallAds("initialize"); }
void TsrADSDK::EnableDebugOutput() { CallAds("enableDebugOutput"); }
void TsrADSDK::ShowTestPanel() { CallAds("showTestPanel"); }
void TsrADSDK::SetBannerLayoutGravity(int gravity) { CallAds("setBannerLayoutGravity", {gravity}); }
void TsrADSDK::ShowBannerAd() { CallAds("showBannerAd"); }
void TsrADSDK::HideBannerAd() { CallAds("hideBannerAd"); }

void TsrADSDK::ShowVideoAd(Callback<> successCallback, Callback<> failCallback) {
  Begin("showVideoAd", {std::move(successCallback), std::move(failCallback)});
}

void TsrADSDK::ShowInterstitialAd(Callback<> successCallback, Callback<> failCallback) {
  Begin("showInterstitialAd", {std::move(successCallback), std::move(failCallback)});
}

void TsrADSDK::ShowInterstitialAdWithTimeInterval(Callback<> successCallback,
                                                  Callback<> failCallback) {
  Begin("showInterstitialAdWithTimeInterval",
        {std::move(successCallback), std::move(failCallback)});
}

void TsrADSDK::Begin(std::string_view method, Show show) {
  // Stored before the call, so that an answer finds the actions of this show however soon it
  // comes.
  show_ = std::move(show);
  CallAds(method);
}

void TsrADSDK::onShowFailedCallback() {
  LogInfo("onShowFailedCallback");
  // Emptying show_ before the action runs lets the action start another show without losing that
  // one's actions, and leaves a repeated message nothing to run.
  const Show ended = std::exchange(show_, {});
  if (!ended.failAction) return LogInfo("onShowFailedCallback - failAction is null");
  ended.failAction();
}

void TsrADSDK::onADCloseCallback() {
  LogInfo("onADCloseCallback");
  // Taking the whole show out also drops its failAction, so a failure reported after the close
  // cannot run it.
  Call(std::exchange(show_, {}).successAction);
}

}  // namespace plumtail
