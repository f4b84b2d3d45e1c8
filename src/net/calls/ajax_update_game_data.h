#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/calls/ajax.h"
#include "schema/records.h"

namespace plumtail {

struct SNS_Reply;

// Assorted changes to the player's state.
class Ajax_UpdateGameData final : public Ajax {
 public:
  // Marks a story event as seen. Only stars, hearts and consumable items are credited.
  static void UpdateEventInven(int eventID, RewardItem rewardItem, Callback<bool> resultHandler);

  // Both answer the item's id as text, or an empty text when they fail. The first is for a
  // consumable item, the second also for a room item.
  static void UpdateItemCount(int itemID, int itemCount, Callback<bool, std::string> resultHandler);
  static void UpdateItemCount(RewardTypes type, int itemID, int itemCount,
                              Callback<bool, std::string> resultHandler);
  static void SellItem(int sellItemID, int sellItemCount, int getHeart,
                       Callback<bool> resultHandler);

  // Both put the picture, named by its save id, at the front of the feed. A post that the server
  // already has is a success that changes nothing. The file name is not used.
  static void UploadSNSContent(std::string contentID, bool isHome, std::string pictureID,
                               std::string_view pictureFileName, const SNS_Reply& replyData,
                               std::vector<PostLayer> pictureLayer, Callback<bool> resultHandler);
  static void ReUploadSNSContent(std::string contentID, int useCash, std::string pictureID,
                                 std::string_view pictureFileName, const SNS_Reply& replyData,
                                 std::vector<PostLayer> pictureLayer, Callback<bool> resultHandler);
  static void UpdatePictureCollectionMaster(int pictureID, Callback<bool> resultHandler);

  // Reports a hiding cat as found. Offers a resend for as long as no answer comes.
  static void UpdateHideAndSeek(HideAndSeekTypes type, Callback<bool> resultHandler);

  // `cash` is the difference: negative to spend.
  static void UpdateUserCash(int cash, Callback<bool> resultHandler);
  static void UpdateNickname(std::string nickName, Callback<bool> resultHandler);
  // Reads both balances again. Offers a resend for as long as no answer comes.
  static void SyncCurrency(Callback<bool> resultHandler);

  // Counts one of the day's rewarded videos.
  static void TapjoyADPlayCount(Callback<bool> resultHandler);
};

}  // namespace plumtail
