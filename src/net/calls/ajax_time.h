#pragma once

#include "base/date_time.h"
#include "net/calls/ajax.h"

namespace plumtail {

// The server's clock and its day.
class Ajax_Time final : public Ajax {
 public:
  // Needs no login, and offers a resend for as long as no answer comes. When the server refuses, or
  // the game is restarting, it answers the device's time in the game's zone.
  static void GetTime(Callback<DateTime> resultHandler);

  // Loads the day's counters and the pass, and saves the day under "ToDayDatetime".
  static void GetUserDailyData(Callback<bool> resultHandler);
};

}  // namespace plumtail
