#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace plumtail {

namespace TesserasAdBannerGravity {
constexpr int TOP = 48;
constexpr int BOTTOM = 87;
}  // namespace TesserasAdBannerGravity

struct ITesserasAdBannerListener {
  Callback<const std::string&> OnBannerLoaded;
  Callback<const std::string&> OnBannerFailed;
  Callback<const std::string&> OnBannerClosed;
  Callback<const std::string&> OnBannerClicked;
};

// One ad network. A network that loads its ads by itself leaves the requests alone.
class TesserasAdTemplate : public Component {
 public:
  virtual void Init() = 0;
  // Neither of the two networks below reports to it.
  virtual void SetBannerListener(ITesserasAdBannerListener /*listener*/) {}
  virtual void SetBannerLayout(int /*gravity*/, int /*width*/, int /*height*/) {}
  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestReward() {}
  virtual bool IsVideoAdAvaliable() { return true; }
  virtual void ShowRewardAd(Callback<> successCallback, Callback<> failCallback) = 0;
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowInterstitial(Callback<> successCallback, Callback<> failCallback) = 0;
  virtual void ReportCustomEvent(const std::string& /*eventId*/,
                                 const std::map<std::string, std::string>& /*valueMap*/) {}

  void SetBannerAvaliable(bool available) { couldShowBanner = available; }
  void SetInterstitialAvaliable(bool available) { couldShowInterstitial = available; }
  bool CouldShowBanner() const { return couldShowBanner; }
  bool CouldShowInterstitial() const { return couldShowInterstitial; }

 private:
  bool couldShowBanner = true;
  bool couldShowInterstitial = true;
};

// The publisher's network on Android.
class TesserasTsrADSDKAndroid final : public TesserasAdTemplate {
 public:
  void Init() override;
  void SetBannerLayout(int gravity, int width, int height) override;
  void ShowRewardAd(Callback<> successCallback, Callback<> failCallback) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial(Callback<> successCallback, Callback<> failCallback) override;

  void SEND_GAME_PAUSE();
  void SEND_GAME_LIVE();

 private:
  bool m_bInitialized = false;
};

// No network: it shows nothing, and every show succeeds at once.
class TesserasAdPCStub final : public TesserasAdTemplate {
 public:
  void Init() override;
  void ShowRewardAd(Callback<> successCallback, Callback<>) override { Call(successCallback); }
  void ShowInterstitial(Callback<> successCallback, Callback<>) override { Call(successCallback); }
};

}  // namespace plumtail
