#include "server/visit.h"

namespace plumtail::server {

Database& Visit::Stored() const {
  if (!database) throw NeedsTurn();
  return *database;
}

std::vector<UserPost> Visit::Posts() const {
  return committed_posts ? *committed_posts : Stored().Posts(account);
}

void Visit::GrantItem(const UserItem& item) {
  // The item list is positional, and could not show a higher id.
  Require(item.Id <= content.highest_item);
  Add(player.items, item.Id, item.Count);
}

void Visit::Grant(const RewardItem& reward) {
  switch (reward.RewardType) {
    case RewardTypes::NONE:
    case RewardTypes::FILM:  // The client puts a film in the bag only through the bag's own page.
      return Require(reward.ItemCount >= 0);
    case RewardTypes::STAR:
      return Add(player.stars, reward.ItemCount);
    case RewardTypes::HEART:
      return Add(player.hearts, reward.ItemCount);
    case RewardTypes::POST_ADD:
      return Add(player.post_slots, reward.ItemCount);
    case RewardTypes::CONSUMABLE_ITEM:
      return GrantItem({reward.ItemId, reward.ItemCount});
    default:
      return Add(RoomStock(player, reward.RewardType), reward.ItemId, reward.ItemCount);
  }
}

void Visit::Grant(const std::vector<RewardItem>& rewards) {
  for (const RewardItem& reward : rewards) Grant(reward);
}

void Visit::SendMail(const MailTemplate& mail) {
  player.letters.push_back(
      {{.Index = Stored().NextIndex(), .Message = mail.message, .RewardItemList = mail.rewards},
       now + mail.lifetime});
}

}  // namespace plumtail::server
