/*
 * Passes application and game pauses on through the event bus. TsrAppState turns a change of focus
 * into a bus event, hears that event itself, and then runs the actions bound by name. Other
 * senders of the same events on the kernel layer reach those actions too. SoundPauseComponents
 * listens on the audio layer and sets or clears the held flag of its channels. Both subscribe in
 * OnCreate() and take the same subscriptions back in OnDestroy().
 */
#include "sdk/publisher/app_state.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/audio/audio.h"
#include "engine/layout/layout_element.h"

namespace plumtail {

using enum TGlobalEvents;
using enum TEventLayer::LayerEnum;

// The two kinds of action live in separate maps, so one name can be bound once for each.
void TsrAppState::BindEvent_OnGameInBackgroud(Callback<> action, const std::string& eventName) {
  OnGameInBackgroudEvents[eventName] = std::move(action);
}

void TsrAppState::BindEvent_OnGameIsFocused(Callback<> action, const std::string& eventName) {
  OnGameIsFocusedEvents[eventName] = std::move(action);
}

// Removes the name from both maps; a name that is bound in neither is ignored.
void TsrAppState::UnBindEvent(const std::string& eventName) {
  OnGameInBackgroudEvents.erase(eventName);
  OnGameIsFocusedEvents.erase(eventName);
}

void TsrAppState::OnCreate() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(APP_ISBACKGROUND, OnEvent::Of<&TsrAppState::OnBackground>(*this), KERNEL_EVT);
  bus.Subscribe(APP_ISFOCUS, OnEvent::Of<&TsrAppState::OnForeground>(*this), KERNEL_EVT);
}

void TsrAppState::OnDestroy() {
  // This override replaces the base's OnDestroy(), so the singleton's own cleanup has to be called
  // by hand.
  SingletonMono::OnDestroy();
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Unsubscribe(APP_ISBACKGROUND, OnEvent::Of<&TsrAppState::OnBackground>(*this), KERNEL_EVT);
  bus.Unsubscribe(APP_ISFOCUS, OnEvent::Of<&TsrAppState::OnForeground>(*this), KERNEL_EVT);
}

void TsrAppState::OnFocus(bool focused) {
  // A change of focus counts only while the last OnPause() said paused. Losing focus with isPause
  // false, for instance, sends nothing.
  if (isPause) GameEventMgr::Instance().Send(focused ? APP_ISFOCUS : APP_ISBACKGROUND, KERNEL_EVT);
}

void TsrAppState::OnBackground(int, const EventParameters&) {
  LogInfo("[TsrAppState]应用切入到了后台");
  CallAll(OnGameInBackgroudEvents);
}

void TsrAppState::OnForeground(int, const EventParameters&) {
  LogInfo("[TsrAppState]应用回到了前台");
  CallAll(OnGameIsFocusedEvents);
}

// Runs the actions in the order of their names, not of their binding.
void TsrAppState::CallAll(const Actions& actions) {
  // An action may bind and unbind, so each step finds its place again.
  for (auto next = actions.begin(); next != actions.end();) {
    // Copies the name and the action. An action that unbinds itself erases its map entry, and
    // without the copies it would destroy the callback that is running and the name needed below.
    const auto [name, action] = *next;
    Call(action);
    // Goes to the first name after this one as the map is now. With "a", "b" and "c" bound, if "a"
    // unbinds "b" then "c" is next; if "a" binds "aa", that one still runs in this pass.
    next = actions.upper_bound(name);
  }
}

void SoundPauseComponents::Configure(const LayoutElement& element) {
  for (const float channel : element.Numbers("channels")) {
    // Adds to the list without clearing it, so channels already in CAudiosources stay.
    CAudiosources.push_back(RoundToInt(channel));
  }
}

void SoundPauseComponents::OnCreate() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(PAUSE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_PAUSE>(*this), AUDIO_EVT);
  bus.Subscribe(LIVE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_LIVE>(*this), AUDIO_EVT);
}

void SoundPauseComponents::OnDestroy() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Unsubscribe(PAUSE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_PAUSE>(*this),
                  AUDIO_EVT);
  bus.Unsubscribe(LIVE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_LIVE>(*this), AUDIO_EVT);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int, const EventParameters&) {
  LogWarning("SoundPauseEvents::SEND_GAME_PAUSE");
  PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int, const EventParameters&) {
  LogWarning("SoundPauseEvents::SEND_GAME_LIVE");
  RevertSound();
}

void SoundPauseComponents::Hold(bool held) {
  for (const int channel : CAudiosources) {
    // A number outside the channels, such as -1, is skipped, since a layout can list any. The flag
    // is set, not counted: one release ends the hold after two pauses.
    if (channel >= 0 && channel < Audio::kChannelCount) Audio::Get().At(channel).held = held;
  }
}

}  // namespace plumtail
