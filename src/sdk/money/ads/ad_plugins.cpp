/*
 * Carries the common ad interface over to the TsrADSDK singleton on Android, and the pause signals
 * over to TesserasSystem. The plug-in keeps nothing but its own initialized flag, while the
 * actions of a running show are held by TsrADSDK.
 */
#include "sdk/money/ads/ad_plugins.h"

#include "base/log.h"
#include "sdk/money/ads/android_ads.h"
#include "sdk/publisher/tesseras_system.h"

namespace plumtail {

void TesserasTsrADSDKAndroid::Init() {
  // The flag makes repeated calls harmless: TesserasAdMgr::Init reaches this once for each kind of
  // ad that uses this plug-in.
  if (!std::exchange(m_bInitialized, true)) TsrADSDK::Instance().Initialize();
}

void TesserasTsrADSDKAndroid::SetBannerLayout(int gravity, int, int) {
  using namespace TesserasAdBannerGravity;
  // Anything but TOP counts as BOTTOM: 48 stays 48, while 0 or 80 becomes 87. The width and the
  // height are ignored.
  TsrADSDK::Instance().SetBannerLayoutGravity(gravity == TOP ? TOP : BOTTOM);
}

void TesserasTsrADSDKAndroid::ShowRewardAd(Callback<> successCallback, Callback<> failCallback) {
  TsrADSDK::Instance().ShowVideoAd(std::move(successCallback), std::move(failCallback));
}

void TesserasTsrADSDKAndroid::ShowBanner() { TsrADSDK::Instance().ShowBannerAd(); }

void TesserasTsrADSDKAndroid::HideBanner() { TsrADSDK::Instance().HideBannerAd(); }

void TesserasTsrADSDKAndroid::ShowInterstitial(Callback<> successCallback,
                                               Callback<> failCallback) {
  TsrADSDK::Instance().ShowInterstitialAd(std::move(successCallback), std::move(failCallback));
}

void TesserasTsrADSDKAndroid::SEND_GAME_PAUSE() { TesserasSystem::SetGamePauseActive(true); }

void TesserasTsrADSDKAndroid::SEND_GAME_LIVE() { TesserasSystem::SetGamePauseActive(false); }

void TesserasAdPCStub::Init() { LogWarning("[TesserasAdPCStub::Init] Init TesserasAdPCStub"); }

}  // namespace plumtail
