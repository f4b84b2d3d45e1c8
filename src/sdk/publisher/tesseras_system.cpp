#include "sdk/publisher/tesseras_system.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/clock.h"
#include "engine/os/bridge.h"
#include "sdk/publisher/game_consts.h"
#include "sdk/publisher/game_event_mgr.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/trackers/tracker_mgr.h"

namespace plumtail {
namespace {

constexpr int DaysUntilPrompt = 0;
constexpr int UsesUntilPrompt = 4;
constexpr int SignificantEventsUntilPrompt = 1;
constexpr int TimeBeforeReminding = 1;
constexpr bool DebugMode = false;

}  // namespace

void TesserasSystem::InitAllSystem() {
  TesserasTrackerMgr& trackers = TesserasTrackerMgr::Instance();
  trackers.Init();
  trackers.GetPlugin().SetChargeRecordEnabled(true);
}

void TesserasSystem::SetGamePauseActive(bool pause) {
  constexpr auto kLayer = TEventLayer::LayerEnum::AUDIO_EVT;
  Clock& clock = Clock::Get();
  isGamePause = pause;
  if (pause) {
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, kLayer);
    timeScale = clock.TimeScale();
    clock.SetTimeScale(0);
  } else {
    clock.SetTimeScale(timeScale);
    GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, kLayer);
  }
}

void TesserasAppRate::Init() {
  if (!Host::IsPhone()) {
    isPCEditor = true;
  } else if (Host::platform == HostPlatform::IPhone) {
    const std::string& APPID = GameConsts::StoreAppId();
    Bridge::Get().Call("plumtail.Rating", "Init",
                       {APPID, DaysUntilPrompt, UsesUntilPrompt, SignificantEventsUntilPrompt,
                        TimeBeforeReminding, DebugMode});
  }
}

void TesserasAppRate::ShowRateApp() {
  if (isPCEditor) return LogInfo("There is no rating prompt on this platform");
  if (Host::IsAndroidDevice()) LogWarning("Show RateApp");
}

void TesserasAppRate::AppGoesToBackground(bool) {
  if (isPCEditor || Host::platform == HostPlatform::Android) LogInfo("AppGoesToBackground");
}

void TesserasAppRate::OnPause(bool paused) {
  isPause = paused;
  LogStates("OnPause");
  AppGoesToBackground(!paused);
}

void TesserasAppRate::OnFocus(bool focused) {
  isFocus = focused;
  LogStates("OnFocus");
  AppGoesToBackground(!focused);
}

void TesserasAppRate::LogStates(std::string_view event) const {
  Log(LogLevel::Warning, Format("{0}  {1}  {2}", event, isPause, isFocus));
}

}  // namespace plumtail
