#pragma once

#include "sdk/publisher/singleton.h"

namespace plumtail {

// Starts the trackers, and pauses the whole game on the publisher's behalf.
class TesserasSystem {
 public:
  static void InitAllSystem();

  // Each pause wants one resume: a second pause would save the stopped clock's scale.
  static void SetGamePauseActive(bool pause);
  static bool IsGamePause() { return isGamePause; }

 private:
  static inline bool isGamePause = false;
  static inline float timeScale = 1;
};

// The publisher's store-rating prompt. Android has none, so there it only writes to the log.
class TesserasAppRate final : public SingletonMono<TesserasAppRate> {
 public:
  static void Init();
  static void ShowRateApp();
  static void AppGoesToBackground(bool returning);

 private:
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void LogStates(std::string_view event) const;

  static inline bool isPCEditor = false;
  bool isPause = false;
  bool isFocus = false;
};

}  // namespace plumtail
