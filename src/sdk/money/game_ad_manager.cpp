/*
 * Puts the game's rules for advertising in front of the plug-ins that TesserasAdMgr chooses. Init
 * reads the saved removal flag, starts the plug-ins and requests ads, which also fetches the
 * publisher's settings for this bundle and channel. Most entry points check isAdRemoved first, and
 * shows that took place are reported to the trackers. The removal flag and the interstitial
 * interval live in XPrefStore and so outlast the run.
 */
#include "sdk/money/game_ad_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/clock.h"
#include "sdk/money/ads/ad_mgr.h"
#include "sdk/publisher/game_consts.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/preferences/xpref_store.h"
#include "sdk/publisher/promotion/ads_endpoint.h"
#include "sdk/publisher/trackers/tracker_mgr.h"
#include "sdk/publisher/tsr_core_utils.h"

namespace plumtail {
namespace {

constexpr char kAdsRemovedKey[] = "tsr_ad_remove";
constexpr char kIntervalKey[] = "inst_interval";
constexpr int kDefaultInterval = 60;
constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

TesserasAdTemplate& Banner() { return TesserasAdMgr::Instance().GetBannerPlugin(); }
TesserasAdTemplate& Reward() { return TesserasAdMgr::Instance().GetRewardPlugin(); }

void ReportShown(ADAnalyticsType type) {
  TesserasTrackerMgr::Report([type](AddonBroadcast& all) { all.OnRecordAdEvent(type, true); });
}

}  // namespace

void GameAdManager::Init() {
  // Called for its side effect: it loads the saved flag into isAdRemoved, which RequestAds checks
  // below.
  IsAdRemoved();
  LogInfo("GameAdManager init");
  // Has to be set before RequestAds, which refuses to work without it.
  isInit = true;
  TesserasAdMgr::Instance().Init();
  RequestAds();
}

bool GameAdManager::IsAdRemoved() {
  isAdRemoved = XPrefStore::GetInt(kAdsRemovedKey) == 1;
  return isAdRemoved;
}

void GameAdManager::SetAdRemove(bool removed) {
  XPrefStore::SetInt(kAdsRemovedKey, removed ? 1 : 0);
  XPrefStore::Save();
  // Only the flag changes here. A banner already on the screen stays until RemoveBanner is called.
  isAdRemoved = removed;
}

void GameAdManager::RequestAds() {
  if (!isInit) return LogError("GameAdManager is not init, return");
  if (isAdRemoved) return;
  FetchAdConfig();
  LogInfo("GameAdManager RequestAds");
  Banner().SetBannerLayout(TesserasAdBannerGravity::BOTTOM, kBannerWidth, kBannerHeight);
  Banner().RequestBanner();
  Reward().RequestReward();
}

void GameAdManager::FetchAdConfig() {
  const std::string channel = TesserasTrackerMgr::Instance().GetChannelID();
  // The channel is captured by value, so the log line still has it if the answer comes after this
  // function has returned.
  const auto apply = [channel](const WebAdInfo& info) {
    // Text that is no number becomes 0, and values of 0 or less change nothing. With "8" and "abc"
    // the counter becomes 8 and the interval stays as it was.
    const int count = TryParseInt(info.cfg_show_rate).value_or(0);
    const int interval = TryParseInt(info.inst_interval).value_or(0);
    if (count > 0) {
      LogInfo(
          "[FetchAdConfig] fetch adc info, inst count :{}, inst interval :{}, bundleID:{}, "
          "channelID:{}",
          count, interval, GameConsts::BUNDLE_ID(), channel);
      mDefaultInstCounter = count;
    }
    if (interval > 0) {
      // CheckInterstitialTime reads this saved value, so the new interval applies to its next call
      // and to later runs.
      XPrefStore::SetInt(kIntervalKey, interval);
      inst_interval = interval;
    }
  };
  VantoAdAdc::FetchVantoAdcInfo(
      *this, GameConsts::BUNDLE_ID(), channel, apply,
      [](const std::string& error) { LogError("[FetchAdConfig] ERROR {}", error); });
}

void GameAdManager::ShowBanner() {
  if (isAdRemoved) return;
  LogInfo("[GameAdManager]Show Banner ad");
  Banner().ShowBanner();
  ReportShown(ADAnalyticsType::BANNER);
}

void GameAdManager::RemoveBanner() {
  LogInfo("[GameAdManager]Remove Banner ad");
  Banner().HideBanner();
}

Routine GameAdManager::HideBannerForSeconds(int seconds) {
  if (isAdRemoved) co_return;
  LogInfo("Hide Banner ad");
  co_await NextFrame();
  Banner().HideBanner();
  // One second longer than asked: for 5 the banner returns about 6 seconds after it was hidden.
  co_await Seconds(seconds + 1.0);
  Banner().ShowBanner();
}

bool GameAdManager::getRewardOK() { return Reward().IsVideoAdAvaliable(); }

void GameAdManager::ShowVideo(Callback<> tempSuccessAction, Callback<> failAction) {
  if (isAdRemoved) {
    LogInfo("video ad is removed, pass");
    // With ads removed the player gets the reward at once, and no video is reported as shown.
    Call(tempSuccessAction);
    return Host::SetPortrait();
  }
  LogInfo("Show video ad");
  if (!getRewardOK()) {
    TsrCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    // Asks for ads again, so that a later try may find a video ready. This try still ends with
    // failAction.
    RequestAds();
    return Call(failAction);
  }
  // Wraps the success action so that a video is reported only once the plug-in calls it a success,
  // just before the reward is given.
  const auto watched = [tempSuccessAction] {
    ReportShown(ADAnalyticsType::VIDEO);
    Call(tempSuccessAction);
  };
  Reward().ShowRewardAd(watched, std::move(failAction));
}

void GameAdManager::ShowInterstitial() {
  if (!isInit) return LogInfo("GameAdManager is not init, return");
  if (isAdRemoved) return;
  LogInfo("Show Interstitial ad");
  TesserasAdMgr::Instance().GetInstPlugin().ShowInterstitial(
      [] { ReportShown(ADAnalyticsType::INST); }, [] {});
}

bool GameAdManager::CheckInterstitialTime() {
  const double now = Clock::Get().RealSeconds();
  // With an interval of 60 and a last true at 100, a call at 160 is refused and one at 161 passes
  // and becomes the new start. As mTimeLock begins at 0, the first true also waits until the clock
  // has passed the interval.
  if (now - mTimeLock <= XPrefStore::GetInt(kIntervalKey, kDefaultInterval)) return false;
  mTimeLock = now;
  return true;
}

void GameAdManager::ReportCustomEvent(const std::string& eventId,
                                      const std::map<std::string, std::string>& valueMap) {
  Reward().ReportCustomEvent(eventId, valueMap);
}

}  // namespace plumtail
