/*
 * Turns the trip planned in State().TravelingData into server requests and applies the results to
 * the player's balances, the bag and the record of taken pictures. StartTrip stores the TripIdx
 * that UpdateExtentionPicture later sends, so it has to succeed first. Both forms of TakePicture
 * share TakeRequestOf for the request and MarkTaken for the bookkeeping. Some balances are lowered
 * by the amount sent, others are replaced by the answer's value.
 */
#include "net/calls/ajax_trip.h"

#include <array>

#include "base/numbers.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/time_sys.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/picture.h"
#include "schema/messages/trip.h"
#include "ui/push_manager.h"

namespace plumtail {
namespace {

constexpr TextId kNotificationSubject{"34"};
constexpr TextId kLastPictureReady{"push_picF"};
constexpr char kPictureReady[] = "push_pic{0}";

int32_t TicketId() { return ParseInt(State().TravelingData.TripID); }

// SendPictureID, TripPictureTime and RemovePictureItems run in parallel, with index i meaning the
// same picture in each. The last two are read with at, so a shorter list throws std::out_of_range
// before anything is sent. The items go out in two shapes: one flat list for the whole trip, and
// one text per picture.
UserTourStartRequest StartRequestOf(const ResultTravelingData& trip) {
  std::vector<std::string> times;
  std::vector<UserItem> used;
  // A trip with fewer than four pictures leaves the remaining slots at "0,0".
  std::array<std::string, 4> slots{"0,0", "0,0", "0,0", "0,0"};
  for (size_t i = 0; i < trip.SendPictureID.size(); ++i) {
    times.push_back(trip.TripPictureTime.at(i).ToString("yyyy-MM-dd HH:mm:ss"));
    const std::string& items = trip.RemovePictureItems.at(i);
    for (const std::string& id : Split(items, ',')) {
      // An id of "0" is an empty place, and every other id counts as one used item. "5,0" adds {5,
      // 1} alone, while "5,5" adds that entry twice.
      if (id != "0") used.push_back({ParseInt(id), 1});
    }
    // Pictures after the fourth have no slot, but their items have already entered the flat list.
    if (i < slots.size()) slots[i] = items;
  }
  return {.TourId = TicketId(),
          .AcquirePictureTotalCount = static_cast<int16_t>(trip.PictureCount),
          .AcquirePictureIdList = Join(trip.SendPictureID, ","),
          .AcquirePictureTimeList = Join(times, ","),
          .TourStartTime = trip.TripStartTime,
          .TourEndTime = trip.TripFinishTime,
          .UseItemList = used,
          .UserTourBag = State().TripPackage,
          .Heart = State().User.Heart,
          .UseHeart = trip.TripPrice,
          .UseItemPictureInfo = {slots[0], slots[1], slots[2], slots[3]}};
}

// Each delay is counted from now in whole seconds, with any fraction dropped. For three pictures
// the texts are push_pic0, push_pic1 and push_picF, and the index also goes into the push name to
// tell the notifications apart.
void ScheduleNotifications(const std::vector<DateTime>& times) {
  for (int i = 0; i < std::ssize(times); ++i) {
    const bool is_last = i + 1 == std::ssize(times);
    PushManager::Instance().SetLocalPush(
        static_cast<int64_t>((times[i] - Now()).TotalSeconds()), Text(kNotificationSubject),
        is_last ? Text(kLastPictureReady) : Text(Format(kPictureReady, i)),
        PushManager::PushName(Enums::LocalPush::TripPicture, i));
  }
}

// Fills the fields that both request versions share; the caller then adds the items in its
// version's own form. The index counts from 0 but the picture number sent counts from 1, so index
// 2 goes out as 3. An index outside SendPictureID throws here, before anything is sent.
template <typename Request>
Request TakeRequestOf(int index, std::vector<CatGoodWill> goodwill, std::vector<int32_t> cats,
                      int expenses) {
  return {.TourId = TicketId(),
          .AcquirePictureNumber = index + 1,
          .CatGoodWillList = std::move(goodwill),
          .UseTourExpenses = expenses,
          .AcquirePictureId = ParseInt(State().TravelingData.SendPictureID.at(index)),
          .AcquireCatPictrueList = std::move(cats)};
}

// Trip expenses come out of the hearts in the bag, not the player's own balance. Call this once
// per picture, since the count rises even when the entry is already true.
void MarkTaken(int index, int expenses) {
  if (expenses > 0) State().TripPackage.Heart -= expenses;
  State().TravelingData.TakePictureState.at(index) = true;
  ++State().TravelingData.TakePictureCount;
}

}  // namespace

void Ajax_Trip::StartTrip(Callback<bool> resultHandler) {
  // Built once and kept in the handler, so the items and hearts taken off afterwards are exactly
  // those that were reported.
  const UserTourStartRequest request = StartRequestOf(State().TravelingData);
  Send(request, resultHandler, [request](const auto& answer) {
    State().TravelingData.TripIdx = static_cast<int32_t>(answer.TourIdx);
    // The list may name an id more than once; each entry takes off its own count of 1.
    for (const UserItem& item : request.UseItemList) AdjustItem(item.Id, -item.Count);
    State().User.Heart -= request.UseHeart;
    ScheduleNotifications(State().TravelingData.TripPictureTime);
  });
}

void Ajax_Trip::TakePicture(int pictureIndex, std::vector<CatGoodWill> catEncount,
                            std::vector<int32_t> catCollectionIds, UserItem getItem,
                            UserItem getBonusItem, int useTripMoney, Callback<bool> resultHandler) {
  auto request = TakeRequestOf<UserTourPictureAcquireRequestV3>(
      pictureIndex, std::move(catEncount), std::move(catCollectionIds), useTripMoney);
  request.AcquireItem = getItem;
  request.AcquireItem_CauseRarePicture = getBonusItem;
  // The ordinary item is adjusted directly, while the bonus is a room item and goes through Credit
  // as furniture.
  Send(request, resultHandler, [=] {
    AdjustItem(getItem.Id, getItem.Count);
    Credit({RewardTypes::FURNITURE, getBonusItem.Id, getBonusItem.Count});
    MarkTaken(pictureIndex, useTripMoney);
  });
}

void Ajax_Trip::TakePicture(int pictureIndex, std::vector<CatGoodWill> catEncount,
                            std::vector<int32_t> catCollectionIds, std::vector<UserItem> getItem,
                            int useTripMoney, Callback<bool> resultHandler) {
  auto request = TakeRequestOf<UserTourPictureAcquireRequestV2>(
      pictureIndex, std::move(catEncount), std::move(catCollectionIds), useTripMoney);
  request.AcquireItemList = getItem;
  Send(request, resultHandler, [=] {
    for (const UserItem& item : getItem) AdjustItem(item.Id, item.Count);
    MarkTaken(pictureIndex, useTripMoney);
  });
}

void Ajax_Trip::TakePictureHome(int pictureID, std::vector<CatGoodWill> catEncount,
                                std::vector<int32_t> catCollectionIds,
                                Callback<bool> resultHandler) {
  // A picture taken at home belongs to no trip, so no ticket id or expenses are sent and neither
  // MarkTaken nor any other local change follows.
  Send(UserHousePictureAcquireRequest{.CatGoodWillList = std::move(catEncount),
                                      .AcquirePictureId = pictureID,
                                      .AcquireCatPictrueList = std::move(catCollectionIds)},
       resultHandler);
}

void Ajax_Trip::CompleteTrip(int useCash, Callback<bool> resultHandler) {
  Send(
      UserTourEndStarUseRequest{
          .TourId = TicketId(), .Star = State().User.Cash, .UseStar = useCash},
      resultHandler, [useCash] { State().User.Cash -= useCash; });
}

void Ajax_Trip::CompleteTrip(Callback<bool> resultHandler) {
  Send(UserTourEndAdRequest{.TourId = TicketId(), .AdCount = State().User.TripCompleteADCount},
       resultHandler, [](const auto& answer) {
         // The answer sets the player's count, while AdCountTourEnd is a separate tally raised by
         // one here.
         State().User.TripCompleteADCount = answer.AdCount;
         ++State().Counts.AdCountTourEnd;
       });
}

void Ajax_Trip::UpdatePackageFilm(FilmTypes type, int useHeart, Callback<bool> resultHandler) {
  Send(
      UserTourBagFilmUpdateRequest{
          .FilmType = type, .UseHeart = useHeart, .Heart = State().User.Heart},
      resultHandler, [=] {
        // The film is paid from the player's hearts, not from those in the bag.
        State().User.Heart -= useHeart;
        // The first film is the one that a video pays for.
        if (type == FilmTypes::FILM_1) ++State().Counts.AdCountFilm;
      });
}

void Ajax_Trip::UpdatePackageMoney(int setHeart, Callback<bool> resultHandler) {
  Send(UserTourBagExpensesUpdateRequest{.TourBagHeart = setHeart, .Heart = State().User.Heart},
       resultHandler, [](const auto& answer) {
         // Both sides of the transfer are taken from the answer, so bag and player stay in step
         // with the server. An answer without a bag gives the Heart of a default UserTourBag.
         State().TripPackage.Heart = answer.UserTourBag.value_or(UserTourBag()).Heart;
         State().User.Heart = answer.Heart;
       });
}

void Ajax_Trip::UpdateExtentionPicture(int cash, int pictureID, Callback<bool> resultHandler) {
  // The trip is named twice, by the index that StartTrip received and by the ticket id. The star
  // balance is then replaced by the answer's.
  Send(UserPictureExtensionRequest{.TourIdx = State().TravelingData.TripIdx,
                                   .ClientTourId = TicketId(),
                                   .Star = State().User.Cash,
                                   .UseStar = cash,
                                   .ExtensionPictureId = pictureID},
       resultHandler, [](const auto& answer) { State().User.Cash = answer.Star; });
}

}  // namespace plumtail
