#pragma once

#include <string>

#include "sdk/publisher/singleton.h"

namespace plumtail {

// The publisher's ad service on an Android phone, over the bridge. It answers with messages to
// this node. A show succeeds when the ad is reported closed, and ends once.
class TsrADSDK final : public OfficeHolder<TsrADSDK> {
 public:
  static constexpr char kNodeName[] = "TsrADVireoMgr";

  struct BannerListener {
    Callback<const std::string&> onBannerShow;
    Callback<const std::string&> onBannerClose;
    Callback<const std::string&> onBannerError;
  };

  TsrADSDK();

  void Initialize();
  void EnableDebugOutput();
  void ShowTestPanel();

  void SetBannerLayoutGravity(int gravity);
  void SetBannerListener(BannerListener listener) { bannerListener = std::move(listener); }
  void ShowBannerAd();
  void HideBannerAd();

  // Each replaces the actions of the show before it.
  void ShowVideoAd(Callback<> successCallback, Callback<> failCallback);
  void ShowInterstitialAd(Callback<> successCallback, Callback<> failCallback);
  void ShowInterstitialAdWithTimeInterval(Callback<> successCallback, Callback<> failCallback);

 private:
  struct Show {
    Callback<> successAction;
    Callback<> failAction;
  };

  void Begin(std::string_view method, Show show);
  void onShowFailedCallback();
  void onADCloseCallback();

  Show show_;
  BannerListener bannerListener;
};

}  // namespace plumtail
