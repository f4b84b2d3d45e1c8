#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace plumtail {

// The game's clock, which every timer reads. Once synchronised it is the server's time, counted on
// each second; before that, and while the player is away, it is the device's time in UTC+9.
class TimeSys final : public Component {
 public:
  // Made on first use, and kept across scenes.
  static TimeSys& Instance();

  static DateTime Now();

  // Asks the server for the time. `done` runs once it has arrived, which may be never.
  void InitClock(Callback<> done);

 private:
  void OnPause(bool paused) override;

  void AskServer(Callback<> done);
  void SetServerTime(DateTime time);
  Routine Tick();

  static inline Ref<TimeSys> instance_;

  DateTime serverTime_;
  bool isInit_ = false;    // A server time has arrived at least once.
  bool isUpdate_ = false;  // serverTime_ is valid.
  double prevGameTime_ = 0;
};

inline DateTime Now() { return TimeSys::Now(); }

}  // namespace plumtail
