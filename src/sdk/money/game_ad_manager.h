#pragma once

#include <map>
#include <string>

#include "sdk/publisher/singleton.h"

namespace plumtail {

// The game's one entry to advertising: GameAdManager::Instance().ShowBanner(). Before Init no
// banner appears and every video fails.
class GameAdManager final : public SingletonMono<GameAdManager> {
 public:
  void Init();
  // Also fetches the publisher's ad settings again.
  void RequestAds();
  void FetchAdConfig();

  bool IsAdRemoved();
  void SetAdRemove(bool removed);

  void ShowBanner();
  void RemoveBanner();
  Routine HideBannerForSeconds(int seconds);

  // Whether a video is ready.
  bool getRewardOK();
  // Exactly one of the actions runs, usually frames later: guard what touches a screen.
  void ShowVideo(Callback<> tempSuccessAction, Callback<> failAction);

  void ShowInterstitial();
  // True at most once in each interval.
  bool CheckInterstitialTime();
  static int InstCounter() { return mDefaultInstCounter; }
  // The publisher's interval as of this run, in seconds. The check above goes by the saved one.
  static inline int inst_interval = 180;

  void ReportCustomEvent(const std::string& eventId,
                         const std::map<std::string, std::string>& valueMap);

 private:
  static inline int mDefaultInstCounter = 5;
  bool isInit = false;
  bool isAdRemoved = false;
  double mTimeLock = 0;
};

}  // namespace plumtail
