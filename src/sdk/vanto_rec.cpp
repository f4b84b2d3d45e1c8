/*
 * Claims the single instance on creation, keeps it across scenes and brings up the publisher's
 * parts in a fixed order. The preference store comes before the start count, which is read from it
 * and written back.
 */
#include "sdk/vanto_rec.h"

#include <algorithm>

#include "base/log.h"
#include "sdk/money/game_ad_manager.h"
#include "sdk/money/game_iap_manager.h"
#include "sdk/publisher/app_state.h"
#include "sdk/publisher/game_consts.h"
#include "sdk/publisher/preferences/xpref_store.h"
#include "sdk/publisher/promotion/simple_webview.h"
#include "sdk/publisher/tesseras_system.h"
#include "sdk/publisher/trackers/tracker_mgr.h"

namespace plumtail {
namespace {

constexpr char kStartCountKey[] = "APPSTART_TIMES";
constexpr double kSecondsBeforeCounting = 2;
constexpr int kMaxStartCount = 100;
constexpr int kFirstStartWithPanel = 3;

bool AsksForRating(int start) { return start == 6 || start == 7; }

}  // namespace

Ref<VantoRec> VantoRec::Instance() {
  if (!_rec) _rec = FindInScene<VantoRec>();
  if (!_rec) LogError("VantoRecis nothing");
  return _rec;
}

void VantoRec::OnCreate() {
  // Instance may have stored this very object before its OnCreate ran, so only a different one
  // makes it give way.
  if (_rec && &*_rec != this) return Destroy();
  _rec = *this;
  Owner().KeepAcrossScenes();
  Handle("ShowBanner", ShowBanner);

  TesserasSystem::InitAllSystem();
  XPrefStore::Init();
  TesserasAppRate::Init();
  TryRateStars();
  TsrAppState& app_state = TsrAppState::Instance();
  app_state.Initialize();
  app_state.BindEvent_OnGameIsFocused(Guard([this] { OnGameRefocused(); }),
                                      "VantoRec->OnGameRefocused");
  GameAdManager::Instance().Init();
  GameIAPManager::Init();
}

Routine VantoRec::TryRateStars() {
  // An offline start ends here and is not counted.
  if (!Host::IsOnline()) co_return;
  co_await Seconds(kSecondsBeforeCounting);
  // Capped before the addition: a stored 5 gives 6, and a stored 100 gives 99 + 1, so it stays
  // there. Starts 1 and 2 show nothing, 6 and 7 ask for a rating, and the others open the panel.
  const int app_start_times = std::min(XPrefStore::GetInt(kStartCountKey), kMaxStartCount - 1) + 1;
  if (AsksForRating(app_start_times)) {
    TesserasAppRate::ShowRateApp();
  } else if (app_start_times >= kFirstStartWithPanel) {
    ShowVantoAd();
  }
  XPrefStore::SetInt(kStartCountKey, app_start_times);
  XPrefStore::Save();
  LogInfo("app start times{}", app_start_times);
}

void VantoRec::ShowVantoAd() {
  SimpleWebview::ShowWebviewInformation(
      GameConsts::BUNDLE_ID(), TesserasTrackerMgr::Instance().GetChannelID(), Host::platform, {});
}

void VantoRec::ShowBanner() { GameAdManager::Instance().ShowBanner(); }

void VantoRec::OnGameRefocused() {
  // Counts first, so the first focus is passed over; the flag then stops those after the second.
  if (++count <= 1 || isShownAd || Host::is_editor) return;
  LogInfo("OnGameRefocused");
  isShownAd = true;
}

}  // namespace plumtail
