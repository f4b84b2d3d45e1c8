#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/publisher/game_event_mgr.h"

namespace plumtail {

// Turns the engine's pause and focus into "gone to the background" and "back in the foreground",
// sends those on the bus, and relays them to actions that are bound by name.
class TsrAppState final : public SingletonMono<TsrAppState> {
 public:
  // It listens from its creation on, so asking for the instance is all that it takes.
  void Initialize() {}

  // A name that is bound already takes the new action.
  void BindEvent_OnGameInBackgroud(Callback<> action, const std::string& eventName);
  void BindEvent_OnGameIsFocused(Callback<> action, const std::string& eventName);
  void UnBindEvent(const std::string& eventName);

 private:
  using Actions = std::map<std::string, Callback<>>;

  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override { isPause = paused; }
  void OnFocus(bool focused) override;
  void OnBackground(int key, const EventParameters& param);
  void OnForeground(int key, const EventParameters& param);
  static void CallAll(const Actions& actions);

  bool isPause = false;
  Actions OnGameInBackgroudEvents;
  Actions OnGameIsFocusedEvents;
};

// Holds sound channels still while the publisher's layer has the game paused. In a layout,
// channels="0 1" lists them.
class SoundPauseComponents final : public Component {
 public:
  std::vector<int> CAudiosources;

  void PauseSound() { Hold(true); }
  void RevertSound() { Hold(false); }

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;
  void OnDestroy() override;
  void SEND_GAME_PAUSE(int key, const EventParameters& paramList);
  void SEND_GAME_LIVE(int key, const EventParameters& paramList);
  void Hold(bool held);
};

}  // namespace plumtail
