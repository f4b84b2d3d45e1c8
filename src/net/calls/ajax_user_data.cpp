/*
 * Asks the server for the player's account and for separate parts of the player's data, and copies
 * the answers into the shared MainSystem state and the static RoomItemInventory. Apart from
 * LoginAccount, the calls go through Send, which runs the copying step only on result number 0 and
 * then tells the caller's handler whether the server accepted. LoginAccount uses Ask instead,
 * because it has to tell one refusal from the others. A refused load therefore leaves the data it
 * would have replaced as it was, with AutoDeleteContent in GetSNSList as the exception.
 */
#include "net/calls/ajax_user_data.h"

#include "base/device_languages.h"
#include "base/format.h"
#include "base/log.h"
#include "core/player/room_item_inventory.h"
#include "core/player/town_frame.h"
#include "engine/os/desktop.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/account.h"
#include "schema/messages/cat.h"
#include "schema/messages/event.h"
#include "schema/messages/item.h"
#include "schema/messages/picture.h"
#include "schema/messages/post.h"
#include "schema/messages/puzzle.h"
#include "schema/messages/room.h"
#include "schema/messages/trip.h"

namespace plumtail {
namespace {

constexpr int32_t kNoSuchAccount = 101;

// Called only for result number 0. It writes through references field by field, so counters that
// the login does not carry, such as the two hide-and-seek counts, keep their values until their
// own load runs.
void ApplyLogin(const LoginResponse& answer) {
  UserData& user = State().User;
  user.NickName = answer.NickName;
  TakeBalances(answer);
  user.SNSCount = answer.PostMaxCount;
  user.PictureTotalCount = answer.PictureAcquireTotalCount;
  user.SumMoney = answer.UseRealMoney;
  // An answer without a tour bag stores an empty one, so a package from an earlier login does not
  // linger.
  State().TripPackage = answer.UserTourBag.value_or(UserTourBag());
  // The one value here that does not come from the answer.
  user.TownFrameID = LoadTownFrameID();

  CountValue& counts = State().Counts;
  counts.AdCountFilm = answer.FilmAdTotalCount;
  counts.AdCountLesserRandomBox = answer.LesserADTotalCount;
  counts.AdCountReward = answer.TabjoyHeartAdTotalCount;
  counts.AdCountTourEnd = answer.TourAdTotalCount;
  counts.LesserRandomBoxBuyCount = answer.LesserRandomHeartTotalCount;
  // Goes through the helper because the mailman's hide time is derived from this date and has to
  // change with it.
  SetPuzzleCooltime(answer.PuzzleCoolTime);
}

// Shared by both picture loads. Neither clears anything first, since whichever answer came second
// would then wipe out the pictures that the first had added.
void Collect(const std::vector<ShareFormat::PictureCollection>& pictures) {
  for (const auto& picture : pictures) State().AddCollectedPicture(picture);
}

// Adds each id's count under one room item type. It does not clear, so GetRoomInventory has to
// empty the inventory once before its three calls.
void Stock(RoomItemType type, const OrderedMap<int32_t, int32_t>& counts) {
  for (const auto& [id, count] : counts) RoomItemInventory::AddItemToInventory(type, id, count);
}

void LogTour(const UserTour& tour) {
  const auto line = [](std::string_view label, FormatArgument value) {
    LogInfo("{}{}", label, value.ToString(""));
  };
  line("Trip idx : ", tour.TourIdx);
  line("Trip ID : ", tour.TourId);
  line("Trip isEnd : ", tour.IsEnd);
  line("Trip isCompleteNow : ", tour.IsStarUse);
  line("Trip Start : ", tour.TourStartTime.ToString());
  line("Trip Finish : ", tour.TourEndTime.ToString());
  line("Trip 획득할 사진수 : ", tour.AcquirePictureTotalCount);
  line("Trip 획득한 사진수 : ", tour.AcquiredPictureNowCount);
  line("Trip 즉시완료 썼나(다이아) : ", tour.IsStarUse);
  line("Trip 즉시완료 썼나(동영상) : ", tour.IsAdUse);
  line("Trip ItemList : ", tour.UseItemIdList);
  line("Extention picture id : ", tour.PictureExtensionId);
  line("Extention picture star : ", tour.PictureExtenstionUseStar);
  line("Trip PictureIDs : ", tour.AcquirePictureIdList);
  line("Trip PictureTimes : ", tour.AcquirePictureTimeList);
}

}  // namespace

void Ajax_UserData::LoginAccount(Callback<bool> resultHandler,
                                 Callback<> resultHandlerExistAccount) {
  Ask(LoginRequest(), [=](const LoginResponse& answer, const auto&) {
    // This result reaches only the second handler, which lets the caller tell a missing account
    // from a failed login. For example, 101 calls resultHandlerExistAccount, 0 applies the answer
    // and reports true, and 5 reports false with the state untouched.
    if (answer.ResultNumber == kNoSuchAccount) return Call(resultHandlerExistAccount);
    if (answer.ResultNumber == 0) ApplyLogin(answer);
    Call(resultHandler, answer.ResultNumber == 0);
  });
}

void Ajax_UserData::GetEventInven(Callback<bool> resultHandler) {
  Send(UserEventListRequest(), resultHandler,
       [](auto& answer) { State().EventInven = answer.GetUserEventList(); });
}

void Ajax_UserData::GetItemInven(Callback<bool> resultHandler) {
  Send(UserItemInventoryRequest(), resultHandler, [](const auto& answer) {
    // Without this, ids beyond the end of a shorter new list would keep their old counts.
    State().ItemInven.clear();
    int32_t id = 0;
    // The list carries no ids: the position is the id, counted from 1. A list of 4, 0, 2 gives
    // item 1 a count of 4, item 2 a count of 0 and item 3 a count of 2.
    for (const int32_t count : answer.UserInventoryList) State().ItemInven[++id] = count;
  });
}

void Ajax_UserData::GetSNSList(Callback<bool> resultHandler) {
  // Happens before the request goes out, so after a refusal the old post list is still there while
  // this is already empty.
  State().AutoDeleteContent = {};
  Send(UserPostListRequest(), resultHandler,
       [](const auto& answer) { State().SetPostList(answer.UserPostList); });
}

// Fills a local Cats and moves it into the state only when the whole list has been read. A
// repeated id throws halfway through, which leaves CatsData as it was and also skips the handler,
// since Send calls it after this step.
void Ajax_UserData::GetCatDataList(Callback<bool> resultHandler) {
  Send(UserCatGoodWillRequest(), resultHandler, [](const auto& answer) {
    Cats cats;
    for (const auto [id, points] : answer.CatGoodWillList) {
      // The keys are the ids as decimal text, so cat 7 is found under "7". emplace does not
      // overwrite, and its false result is what reveals a repeated id.
      if (!cats.EnCount.emplace(std::to_string(id), points).second) {
        throw ProtocolError(fmt::format("The goodwill list names cat {} twice", id));
      }
    }
    State().CatsData = std::move(cats);
  });
}

void Ajax_UserData::GetPictureCollectionList(Callback<bool> resultHandler) {
  Send(UserPictureCollectionListRequest(), resultHandler,
       [](const auto& answer) { Collect(answer.PictureCollectionList); });
}

void Ajax_UserData::GetHomePictureCollectionList(Callback<bool> resultHandler) {
  Send(UserHousePictureCollectionListRequest(), resultHandler,
       [](const auto& answer) { Collect(answer.PictureHouseCollectionList); });
}

void Ajax_UserData::GetHideAndSeekData(Callback<bool> resultHandler) {
  Send(UserCatHideAndSeekRequest(), resultHandler, [](const auto& answer) {
    // Replaces the whole structure, while the counts below are set singly because Counts also
    // holds values from the login.
    State().HideAndSeekData = {.MyCatCooltime = answer.MyCatTime,
                               .FriendCatCooltime = answer.FriendCatTime};
    State().Counts.HideAndSeekCountMyCat = answer.MyCatAcquireCount;
    State().Counts.HideAndSeekCountFriendCat = answer.FriendCatAcquireCount;
  });
}

void Ajax_UserData::GetCollectionRewardList(Callback<bool> resultHandler) {
  Send(UserCollectionListRequest(), resultHandler,
       [](auto& answer) { State().CollectionRewardList = answer.GetUserCollectionList(); });
}

void Ajax_UserData::GetPuzzlePieceList(Callback<bool> resultHandler) {
  const auto apply = [](auto& answer) { State().PuzzlePieceList = answer.GetUserEventList(); };
  // Never keeps this answer out of the log even in test mode, where the default option would write
  // a line.
  Send(UserPuzzlePieceListRequest(), resultHandler, apply, {.log = AnswerLog::Never});
}

void Ajax_UserData::GetPuzzlePictureList(Callback<bool> resultHandler) {
  const auto apply = [](auto& answer) { State().PuzzlePictureList = answer.GetUserEventList(); };
  Send(UserPuzzlePictureListRequest(), resultHandler, apply, {.log = AnswerLog::Never});
}

void Ajax_UserData::GetTripData(Callback<bool> resultHandler) {
  Send(UserTourListRequest(), resultHandler, [](const auto& answer) {
    // An empty list means that no trip exists, and the loop below would then leave the previous
    // trip in place.
    if (answer.UserTourList.empty()) State().ResetTravelingData();
    for (const UserTour& tour : answer.UserTourList) {
      if (State().isMode == Enums::GameMode::T) LogTour(tour);
      // There is room for one trip only, so if the list holds several, the last one stays.
      State().TravelingData = ResultTravelingData::FromServer(tour);
    }
  });
}

void Ajax_UserData::GetRoomInventory(Callback<bool> resultHandler) {
  const auto apply = [](const auto& answer) {
    // Clearing belongs inside the accepted step: a refusal keeps the old inventory, and a repeated
    // load does not add the same counts twice.
    RoomItemInventory::ClearInventoryData();
    Stock(RoomItemType::FLOOR, answer.UserAreaInventoryList);
    Stock(RoomItemType::ITEM, answer.UserFurnitureInventoryList);
    Stock(RoomItemType::WALL, answer.UserWallPaperInventoryList);
  };
  Send(UserInteriorItemInventoryRequest(), resultHandler, apply, {.log = AnswerLog::Always});
}

void Ajax_UserData::GetRoomMap(Callback<bool> resultHandler) {
  const auto apply = [](const auto& answer) {
    // Only the placed pieces are cleared here; the inventory has its own load and its own clear.
    RoomItemInventory::ClearMapData();
    for (const RoomInteriorItem& piece : answer.UserRoomInteriorItemList) {
      RoomItemInventory::AddItemToMap(piece.ItemId, piece.Index, piece.IsReverse);
    }
    RoomItemInventory::SetWall(answer.WallPaper1, RoomItemInventory::kLeftWall);
    RoomItemInventory::SetWall(answer.WallPaper2, RoomItemInventory::kRightWall);
    RoomItemInventory::SetFloor(answer.Area);
  };
  Send(UserInteriorRoomRequest(), resultHandler, apply, {.log = AnswerLog::Always});
}

// Uses the short form of Send, whose step is empty: the handler still learns whether the server
// accepted, but nothing in the local state changes.
void Ajax_UserData::SetMisc(Callback<bool> resultHandler) {
  Send(
      UserDeviceMiscRegeditRequest{.DeviceType = DeviceTypes::ANDROID,
                                   .Adid = "",
                                   .LanguageNumber = DeviceLanguageNumber(Desktop::Get().language)},
      resultHandler);
}

}  // namespace plumtail
