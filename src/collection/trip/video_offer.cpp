/*
 * Both functions rest on one question, whether a rewarded video is ready, and a no also requests
 * one. So merely asking for a button's label can start the request that a later tap benefits from.
 */
#include "collection/trip/video_offer.h"

#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kWatch{"23"};
constexpr TextId kNotReady{"24"};
constexpr TextId kNoVideo{"141"};

bool IsReadyOrRequest() {
  if (GameAdManager::Instance().getRewardOK()) return true;
  GameAdManager::Instance().RequestAds();
  return false;
}

}  // namespace

std::string VideoButtonText() { return Text(IsReadyOrRequest() ? kWatch : kNotReady); }

void WatchVideo(Callback<> watched) {
  if (!IsReadyOrRequest()) return ShowAlert(kNoVideo);
  Ui().ShowLoading(true);
  GameAdManager::Instance().ShowVideo(std::move(watched), [] { Ui().ShowLoading(false); });
}

}  // namespace plumtail
