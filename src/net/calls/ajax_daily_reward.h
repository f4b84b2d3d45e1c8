#pragma once

#include "net/calls/ajax.h"
#include "schema/records.h"

namespace plumtail {

// The gifts that can be claimed each day.
class Ajax_DailyReward final : public Ajax {
 public:
  // The handler gets the reward that was asked for, granted or not.
  static void GetDailyReward(DailyRewardTypes dailyType, RewardTypes itemType, int itemID,
                             int itemCount, Callback<bool, RewardItem> resultHandler);
};

}  // namespace plumtail
