/*
 * Fills one row of the mailbox from a mail. Show keeps the mail, counts the entries that hold a
 * reward, then sets the message, the time left and a general icon. With exactly one reward,
 * ShowOnlyReward replaces that icon with the reward's own and adds its name or count. LookOfMailed
 * and MailedRewardText need no row, so other code can describe a mailed reward in the same way.
 */
#include "social/mail/ui_mailbox_slot.h"

#include <algorithm>

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace plumtail {
namespace {

constexpr TextId kTimeLeft{"82"};

bool IsReward(const RewardItem& reward) { return reward.RewardType != RewardTypes::NONE; }

}  // namespace

std::optional<RewardLook> LookOfMailed(const RewardItem& reward) {
  if (!IsReward(reward) || reward.RewardType == RewardTypes::FILM) return std::nullopt;
  std::optional<RewardLook> look = RewardLook::Of(reward.RewardType, reward.ItemId);
  if (!look) {
    LogWarning("A mail holds the unknown item {} of kind {}", reward.ItemId,
               static_cast<int>(reward.RewardType));
  }
  return look;
}

std::string MailedRewardText(const RewardItem& reward, const RewardLook& look) {
  if (reward.RewardType == RewardTypes::POST_ADD) return look.name;
  return Format("{0} x{1}", look.name, reward.ItemCount);
}

void UI_MailBox_Slot::Show(MailBox mail) {
  mailData = std::move(mail);
  const std::vector<RewardItem>& rewards = mailData.RewardItemList;
  // Entries of kind NONE do not count: a list of NONE, POST_ADD, NONE gives 1, and the search at
  // the end of this method then finds the second entry.
  rewardCount = static_cast<int>(std::ranges::count_if(rewards, IsReward));

  Owner().name = std::to_string(mailData.Index);
  Find<Label>("mailText")->SetText(mailData.Message);
  Find<Label>("timeText")->SetText(Text(kTimeLeft, LeftTime(mailData.ExpireTime)));
  Find("OpenMark")->SetActive(rewardCount > 0);
  Find<Image>("itemIcon")
      ->SetSprite(MainSystem::Instance().SpriteIcons(rewardCount > 0 ? "gift_box" : "mail_notice"));
  if (rewardCount == 1) ShowOnlyReward(*std::ranges::find_if(rewards, IsReward));
}

void UI_MailBox_Slot::ShowOnlyReward(const RewardItem& reward) {
  const std::optional<RewardLook> look = LookOfMailed(reward);
  // A film or an unknown item has no look, so the row keeps the gift box that Show has already
  // set.
  if (!look) return;
  Find<Image>("itemIcon")->SetSprite(look->icon);

  // Hearts, stars and items are known by their icons.
  const bool is_named = look->room_item || reward.RewardType == RewardTypes::POST_ADD;
  Find("itemName")->SetActive(is_named);
  Find<Label>("itemName")->SetText(MailedRewardText(reward, *look));
  Find("itemCountSlot")->SetActive(!is_named);
  Find<Label>("itemCount")->SetText(std::to_string(reward.ItemCount));
}

}  // namespace plumtail
