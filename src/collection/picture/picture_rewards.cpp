/*
 * Works out what comes with a picture: the replies under its post, and the souvenir and furniture
 * found on the trip. Replies are filtered row by row against their conditions, while the finds
 * rest on chance and on the player's hearts. TripFinds::Draw settles the finds once, and Bought
 * and Expense only read that stored result, so both agree on whether the souvenir was paid for.
 */
#include "collection/picture/picture_rewards.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "engine/chance.h"

namespace plumtail {
namespace {

constexpr std::string_view kFirstTripPicture = "1001_01_1";
constexpr std::string_view kNone = "-";

const Row* DrawSouvenir(const Row& picture) {
  const std::string& key = picture["item_reward_key"];
  if (key == kNone) return nullptr;
  // The probability is a percentage, scaled by 100 to keep two decimals: 12.34 becomes 1234, set
  // against a roll over 10,000.
  if (RandomInt(0, 10'000) >= RoundToInt(picture.Float("item_reward_prob") * 100)) return nullptr;
  const Rows souvenirs = Tables().FindData("item_reward", "item_reward_key", key);
  if (!HasWeight(souvenirs)) return nullptr;
  return Db().DB_ItemByID.Find(MainSystem::Get_ProbValue(souvenirs, "item_id"));
}

}  // namespace

SNS_Reply RepliesTo(const Row& picture) {
  if (!Tuto_Manager::Instance().isCompleteTutorialForNewGame &&
      picture["id"] == kFirstTripPicture) {
    const auto& replies = Tuto_Manager::ReplyIDForTutorial1;
    return {true, {replies.begin(), replies.end()}};
  }
  return RepliesAmong(Tables().FindData(picture["reply_db"], "picture_id", picture["id"]));
}

SNS_Reply RepliesAmong(const Rows& rows) {
  // isNew is true as soon as there are rows, even if no reply passes below.
  SNS_Reply replies{.isNew = !rows.empty()};
  for (const Row& row : rows) {
    const Row* reply = Db().DB_ReplyBySaveID.Find(row["s_id"]);
    if (!reply || !ConditionManager::CheckCondition(*reply)) continue;
    // A follow-up counts only if its prior reply was accepted earlier in this loop, so row order
    // matters. If 6 answers 5, the order 5, 6 yields both, but 6, 5 yields only 5.
    if ((*reply)["prior_reply_id"] == kNone ||
        std::ranges::count(replies.replyList, reply->Int("prior_reply_id")) > 0) {
      replies.replyList.push_back(row.Int("s_id"));
    }
  }
  return replies;
}

TripFinds TripFinds::Draw(const Row& picture) {
  TripFinds finds;
  if (const Row* souvenir = DrawSouvenir(picture)) {
    finds.BuyItem = *souvenir;
    // BuyItem stays set when the hearts fall short; only the flag tells the two cases apart.
    finds.BuyItemSuccess = MainSystem::Instance().TripPackage.Heart >= souvenir->Int("price");
  }
  if (Tuto_Manager::Instance().isCompleteTutorialForMyRoom &&
      Db().DB_RoomItemByID.Find(picture["bonus_item_id"])) {
    finds.PickupItem = {picture.Int("bonus_item_id"), picture.Int("bonus_count")};
  }
  return finds;
}

UserItem TripFinds::Bought() const {
  return BuyItemSuccess ? UserItem{BuyItem->Int("id"), 1} : UserItem{};
}

int TripFinds::Expense() const { return BuyItemSuccess ? BuyItem->Int("price") : 0; }

}  // namespace plumtail
