/*
 * Sends assorted changes to the player's state, such as items, posts, found cats, name and
 * currency, and applies each one locally once it is answered. Both upload forms go through
 * RegisterPost, and both cash and nickname changes through ChangeUserData. Some calls repeat
 * locally what they sent, while others take the new balances from the answer. UpdateHideAndSeek
 * and SyncCurrency also arrange a resend, each in its own way.
 */
#include "net/calls/ajax_update_game_data.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/player/room_item.h"
#include "core/time_sys.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/account.h"
#include "schema/messages/cat.h"
#include "schema/messages/daily.h"
#include "schema/messages/event.h"
#include "schema/messages/item.h"
#include "schema/messages/picture.h"
#include "schema/messages/post.h"
#include "schema/messages/shop.h"

namespace plumtail {
namespace {

constexpr SettingId kMyCatHearts{"hide_reward_me"};
constexpr SettingId kFriendHearts{"hide_reward_friend_heart"};
constexpr SettingId kMyCatRestSeconds{"hide_time_me"};
constexpr SettingId kFriendRestSeconds{"hide_time_friend"};

constexpr int32_t kAlreadyPosted = 1205;

// Callers fill in what differs between a first upload and a repeated one; the replies and times
// are set here. It uses Ask instead of Send because one nonzero result still has to count as
// success.
void RegisterPost(UserPostRegistRequestV2 request, const SNS_Reply& replies, Callback<bool> done) {
  request.ReplyList = replies.replyList;
  request.PictureAcquireTime = request.LastHeartAcquireTime = Now();
  Ask(std::move(request), [=](const auto& answer, const UserPostRegistRequestV2& sent) {
    // kAlreadyPosted reports true, yet returns before the post is added or stars are taken, so a
    // repeated upload is neither listed nor charged twice. Other nonzero results report false.
    if (answer.ResultNumber != 0) return Call(done, answer.ResultNumber == kAlreadyPosted);
    // Apart from the server's index, the record is built from the request as sent. The request
    // names the picture by its save id, so the table lookup turns that into the picture's own id.
    State().AddUploadedPost({.idx = static_cast<int32_t>(answer.PostIdx),
                             .PostNo = sent.PostClientIdx,
                             .PostID = sent.PostId,
                             .PictureID = Db().DB_PictureBySaveID[sent.PictureId]["id"],
                             .LayerInfo = sent.PostLayerList,
                             .ReplyList = replies});
    State().User.Cash -= sent.UseStar;
    Call(done, true);
  });
}

// The change holds a type, the current value and then the new value or difference, all as text.
// Whichever field was changed, the nickname and the balances are all refreshed from the answer.
void ChangeUserData(ShareFormat::UserData change, Callback<bool> done) {
  Send(UserDataUpdateRequest{.UserData = std::move(change)}, done, [](const auto& answer) {
    State().User.NickName = answer.NickName;
    TakeBalances(answer);
  });
}

}  // namespace

void Ajax_UpdateGameData::UpdateEventInven(int eventID, RewardItem rewardItem,
                                           Callback<bool> resultHandler) {
  Send(UserEventOpenRequest{.OpenEventId = eventID, .RewardItemList = {rewardItem}}, resultHandler,
       [=] {
         State().EventInven.SetEnable(eventID);
         // The event is enabled whatever the reward is, but a room item is not credited here.
         if (!RoomItemTypeOf(rewardItem.RewardType)) Credit(rewardItem);
       });
}

void Ajax_UpdateGameData::UpdateItemCount(int itemID, int itemCount,
                                          Callback<bool, std::string> resultHandler) {
  // WithValue attaches the item's id to the outcome, so the handler can tell which item was
  // answered: item 12 gives "12".
  Send(UserItemAcquireRequest{.ItemAcquireList = DictionaryWrapper{{{itemID, itemCount}}}},
       WithValue(resultHandler, std::to_string(itemID)), [=] { AdjustItem(itemID, itemCount); });
}

void Ajax_UpdateGameData::UpdateItemCount(RewardTypes type, int itemID, int itemCount,
                                          Callback<bool, std::string> resultHandler) {
  const RewardItem reward{type, itemID, itemCount};
  Send(UserItemWithTypeAcquireRequest{.RewardItemList = {reward}},
       WithValue(resultHandler, std::to_string(itemID)), [=] {
         // For other reward types the request is still sent and the handler still answered, but
         // nothing is credited locally.
         if (type == RewardTypes::CONSUMABLE_ITEM || RoomItemTypeOf(type)) Credit(reward);
       });
}

void Ajax_UpdateGameData::SellItem(int sellItemID, int sellItemCount, int getHeart,
                                   Callback<bool> resultHandler) {
  // Selling 2 of an item for 30 hearts sends a positive count of 2, then lowers the item by 2 and
  // raises the hearts by 30.
  Send(UserItemSellRequest{.UserItem = UserItem{sellItemID, sellItemCount},
                           .AcquireHeart = getHeart},
       resultHandler, [=] {
         AdjustItem(sellItemID, -sellItemCount);
         State().User.Heart += getHeart;
       });
}

void Ajax_UpdateGameData::UploadSNSContent(std::string contentID, bool isHome,
                                           std::string pictureID, std::string_view,
                                           const SNS_Reply& replyData,
                                           std::vector<PostLayer> pictureLayer,
                                           Callback<bool> resultHandler) {
  // A picture from home has no trip, so its TourIdx is 0. The client index is one past the picture
  // total: with 12 pictures it is 13.
  RegisterPost({.PostId = std::move(contentID),
                .PictureId = std::move(pictureID),
                .PostLayerList = std::move(pictureLayer),
                .TourIdx = isHome ? 0 : State().TravelingData.TripIdx,
                .RegistType = isHome ? RegistTypes::HOUSE : RegistTypes::TOUR,
                .PostClientIdx = State().User.PictureTotalCount + 1},
               replyData, resultHandler);
}

void Ajax_UpdateGameData::ReUploadSNSContent(std::string contentID, int useCash,
                                             std::string pictureID, std::string_view,
                                             const SNS_Reply& replyData,
                                             std::vector<PostLayer> pictureLayer,
                                             Callback<bool> resultHandler) {
  // The client index is the negated LastPostIDX, so 8 goes out as -8, unlike the picture total
  // plus one of a first upload. UseStar is what RegisterPost takes off once the post is accepted.
  RegisterPost({.PostId = std::move(contentID),
                .PictureId = std::move(pictureID),
                .PostLayerList = std::move(pictureLayer),
                .RegistType = RegistTypes::RE_REGISTER,
                .PostClientIdx = -State().LastPostIDX,
                .UseStar = useCash,
                .Star = State().User.Cash},
               replyData, resultHandler);
}

void Ajax_UpdateGameData::UpdatePictureCollectionMaster(int pictureID,
                                                        Callback<bool> resultHandler) {
  // Nothing is changed locally; the handler only learns the outcome.
  Send(UserPictureMasterUpdateRequest{.PictureId = pictureID}, resultHandler);
}

void Ajax_UpdateGameData::UpdateHideAndSeek(HideAndSeekTypes type, Callback<bool> resultHandler) {
  const bool is_mine = type == HideAndSeekTypes::MY_CAT;
  // UpdateTime is the end of the cat's rest, not the moment of the find: with a rest of 600
  // seconds, a find at 10:00 stores 10:10. It is computed once, so the server and the local
  // cooldown get the same time.
  const UserHideAndSeek find{
      .HideAndSeekType = type,
      .UpdateTime = Now().AddSeconds(SettingInt(is_mine ? kMyCatRestSeconds : kFriendRestSeconds)),
      .HeartCount = SettingInt(is_mine ? kMyCatHearts : kFriendHearts)};
  // HeartCount is only sent; the player's hearts are set from the answer, so the reward must not
  // be added here as well.
  const auto apply = [=](const auto& answer) {
    HideAndSeek& rests = State().HideAndSeekData;
    CountValue& counts = State().Counts;
    (is_mine ? rests.MyCatCooltime : rests.FriendCatCooltime) = find.UpdateTime;
    ++(is_mine ? counts.HideAndSeekCountMyCat : counts.HideAndSeekCountFriendCat);
    State().User.Heart = answer.Heart;
  };
  // The resend repeats the first frame's bytes, UpdateTime included, so a server that booked the
  // find and lost its answer answers it as that find instead of booking another. The cat's rest
  // thus counts from the first try.
  Send(UserCatHideAndSeekAcquireRequest{.UserHideAndSeek = find}, resultHandler, apply,
       {.insists = true});
}

void Ajax_UpdateGameData::UpdateUserCash(int cash, Callback<bool> resultHandler) {
  // The second number is the difference, not the new total: spending 30 of 100 stars sends "100"
  // and "-30".
  ChangeUserData({UserDataTypes::STAR, std::to_string(State().User.Cash), std::to_string(cash)},
                 resultHandler);
}

void Ajax_UpdateGameData::UpdateNickname(std::string nickName, Callback<bool> resultHandler) {
  ChangeUserData({UserDataTypes::NICK_NAME, State().User.NickName, std::move(nickName)},
                 resultHandler);
}

void Ajax_UpdateGameData::SyncCurrency(Callback<bool> resultHandler) {
  // The resend starts a whole new SyncCurrency, unlike the repeated request of UpdateHideAndSeek.
  // This call only reads balances, so asking twice books nothing twice.
  Send(UserHaveMoneyRequest(), resultHandler, TakeBalances<UserHaveMoneyResponse>,
       ResendWith([resultHandler] { SyncCurrency(resultHandler); }));
}

void Ajax_UpdateGameData::TapjoyADPlayCount(Callback<bool> resultHandler) {
  LogInfo("UserVireoRewardRequest");
  // Wraps the caller's handler so that the outcome is logged before it is passed on.
  const auto done = [resultHandler](bool ok) {
    Log(LogLevel::Info, ok ? "UserVireoRewardResponse SUCCESS" : "UserVireoRewardResponse FAIL");
    Call(resultHandler, ok);
  };
  // The counter is raised locally by one; Ajax_Time::GetUserDailyData later overwrites it with the
  // server's count.
  Send(UserVireoRewardRequest(), done, [] { ++State().Counts.TapjoyADPlayCount; });
}

}  // namespace plumtail
