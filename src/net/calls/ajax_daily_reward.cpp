/*
 * Claims a daily gift and, once the server accepts, updates the matching balance or item count.
 */
#include "net/calls/ajax_daily_reward.h"

#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/daily.h"

namespace plumtail {

void Ajax_DailyReward::GetDailyReward(DailyRewardTypes dailyType, RewardTypes itemType, int itemID,
                                      int itemCount, Callback<bool, RewardItem> resultHandler) {
  const RewardItem reward{itemType, itemID, itemCount};
  Send(UserDailyRewardRequest{.DailyRewardType = dailyType, .RewardItem = reward},
       WithValue(resultHandler, reward, reward), [=](const auto& answer) {
         // Stars and hearts are set to the answer's totals, not raised by itemCount: an answer of
         // 120 makes the balance 120 whatever it was before. Only consumables are added by count.
         if (itemType == RewardTypes::STAR) State().User.Cash = answer.Star;
         if (itemType == RewardTypes::HEART) State().User.Heart = answer.Heart;
         if (itemType == RewardTypes::CONSUMABLE_ITEM) AdjustItem(itemID, itemCount);
       });
}

}  // namespace plumtail
