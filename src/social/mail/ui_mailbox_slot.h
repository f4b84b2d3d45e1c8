#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "schema/records.h"
#include "ui/views/reward_look.h"

namespace plumtail {

// One row of the mailbox: what a mail says, what it brings and how long it stays.
class UI_MailBox_Slot final : public Component {
 public:
  MailBox mailData;
  int rewardCount = 0;

  void Show(MailBox mail);

 private:
  void ShowOnlyReward(const RewardItem& reward);
};

// None for a reward that is not shown: an empty one, a film, or an item that the tables lack.
std::optional<RewardLook> LookOfMailed(const RewardItem& reward);
// "Hearts x50"
std::string MailedRewardText(const RewardItem& reward, const RewardLook& look);

}  // namespace plumtail
