/*
 * Runs a player's trip from its start to its last picture, along with the bag that pays for it.
 * StartTrip checks the client's plan and stores it as the player's one trip; after that the
 * handlers reach it through RunningTrip, which refuses a trip that has ended. Each form of picture
 * request goes through AdvanceTrip, which moves the count of taken pictures forward and ends the
 * trip at the last one. The plan keeps its picture ids and times as comma-separated lists, and
 * both must stay as long as the total count says.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "schema/messages/picture.h"
#include "schema/messages/trip.h"
#include "server/page_table.h"
#include "server/pages/picture_pages.h"

namespace plumtail::server {
namespace {

constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr int kMostPictures = 100;

void Append(NullableText& list, const std::string& entry) {
  // The first entry gets no comma, so "7" and then "9" give "7,9", which Split can take apart
  // again.
  if (!list.empty()) list += ',';
  list += entry;
}

// The client could not log in with a trip whose lists it cannot read.
void RequireSoundPlan(const UserTourStartRequest& plan) {
  const int count = plan.AcquirePictureTotalCount;
  const std::vector<std::string> ids = Split(plan.AcquirePictureIdList, ',');
  const std::vector<std::string> times = Split(plan.AcquirePictureTimeList, ',');
  // A negative count fails here too, since no list has a negative size. std::ssize is signed,
  // which keeps the comparison with `count` signed.
  Require(count <= kMostPictures && std::ssize(ids) == count && std::ssize(times) == count);
  // An id that is no number gives an empty optional, which compares as less than any value, so
  // this one test refuses it along with 0 and negative ids.
  for (const std::string& id : ids) Require(TryParseInt(id) > 0);
  for (const std::string& time : times) {
    Require(DateTime::TryParseExact(time, kTimePattern).has_value());
  }
}

UserTour& RunningTrip(Player& player, int32_t ticket) {
  // The last trip stays stored after its end, so being present is not enough. The ticket is the
  // client's TourId, not the TourIdx that the server gave out.
  Require(player.trip && !player.trip->IsEnd && player.trip->TourId == ticket, Result::NotFound);
  return *player.trip;
}

void ListTrips(Visit& visit, const UserTourListRequest&, UserTourListResponse& response) {
  // The list holds one trip at most, and it may be one that has ended.
  if (visit.player.trip) response.UserTourList = {*visit.player.trip};
}

// It replaces a trip that still runs, since a tutorial may leave one with a picture untaken.
void StartTrip(Visit& visit, const UserTourStartRequest& request, UserTourStartResponse& response) {
  Player& player = visit.player;
  RequireSoundPlan(request);
  Spend(player.hearts, request.UseHeart);
  // The client has taken out the films that this trip uses.
  player.bag = request.UserTourBag.value_or(player.bag);
  // Pictures are paid for from the hearts in this bag, so it must not start out below 0.
  Require(player.bag.Heart >= 0);

  // The number comes from the database, so a visit without a turn stops here with NeedsTurn.
  // BuyExtension later asks for the same number.
  response.TourIdx = visit.Stored().NextIndex();
  player.trip = {.TourId = request.TourId,
                 .AcquirePictureTotalCount = request.AcquirePictureTotalCount,
                 .AcquirePictureIdList = request.AcquirePictureIdList,
                 .AcquirePictureTimeList = request.AcquirePictureTimeList,
                 .TourStartTime = request.TourStartTime,
                 .TourEndTime = request.TourEndTime,
                 .UseItemPictureInfo = request.UseItemPictureInfo,
                 .TourIdx = response.TourIdx};
  for (const UserItem& item : request.UseItemList) {
    Spend(player.items, item.Id, item.Count);
    // The two lists run in parallel: 2 of item 3 and then 1 of item 8 give "3,8" and "2,1".
    Append(player.trip->UseItemIdList, std::to_string(item.Id));
    Append(player.trip->UseItemCountList, std::to_string(item.Count));
  }
}

// When a picture is due is left to the client, whose clock may be ahead. A tutorial that resumes
// may skip one, which then counts as taken: at login the count is all that says which are.
template <typename Request>
UserTour& AdvanceTrip(Player& player, const Request& request) {
  UserTour& trip = RunningTrip(player, request.TourId);
  // Numbers start at 1. With 1 of 3 pictures taken, number 1 is refused as taken, 3 is accepted
  // and ends the trip, and 4 is refused as invalid.
  Require(request.AcquirePictureNumber > trip.AcquiredPictureNowCount, Result::AlreadyTaken);
  Require(request.AcquirePictureNumber <= trip.AcquirePictureTotalCount);
  // The number fits in 16 bits, since a plan has at most 100 pictures and one extension can be
  // added.
  trip.AcquiredPictureNowCount = static_cast<int16_t>(request.AcquirePictureNumber);
  trip.IsEnd = trip.AcquiredPictureNowCount == trip.AcquirePictureTotalCount;
  return trip;
}

template <typename Request>
void BookPicture(Visit& visit, const Request& request) {
  Player& player = visit.player;
  // Comes first, so that a repeated request is refused before its picture is collected or paid
  // for.
  AdvanceTrip(player, request);
  CollectPicture(visit.content, player, player.trip_pictures, request.AcquirePictureId,
                 request.AcquireCatPictrueList, request.CatGoodWillList);
  // The picture is paid for from the purse in the bag, not from the player's own hearts.
  Spend(player.bag.Heart, request.UseTourExpenses);
}

void TakePicture(Visit& visit, const UserTourPictureAcquireRequest& request,
                 UserTourPictureAcquireResponse&) {
  BookPicture(visit, request);
  if (request.AcquireItem) visit.GrantItem(*request.AcquireItem);
}

void TakePictureV2(Visit& visit, const UserTourPictureAcquireRequestV2& request,
                   UserTourPictureAcquireResponseV2&) {
  BookPicture(visit, request);
  for (const UserItem& item : request.AcquireItemList) visit.GrantItem(item);
}

void TakePictureV3(Visit& visit, const UserTourPictureAcquireRequestV3& request,
                   UserTourPictureAcquireResponseV3&) {
  BookPicture(visit, request);
  // The client ignores the count of an item without an id.
  const auto is_given = [](const std::optional<UserItem>& item) { return item && item->Id != 0; };
  if (is_given(request.AcquireItem)) visit.GrantItem(*request.AcquireItem);
  if (const auto& bonus = request.AcquireItem_CauseRarePicture; is_given(bonus)) {
    // The bonus is a piece of furniture, so it bypasses GrantItem, which would check its id
    // against the item table and add it to the items.
    Add(visit.player.furniture, bonus->Id, bonus->Count);
  }
}

// This form does not name its picture, so the plan does.
void TakePictureForStars(Visit& visit, const UserTourPictureAcquireWithStarRequest& request,
                         UserTourPictureAcquireWithStarResponse& response) {
  Player& player = visit.player;
  const UserTour& trip = AdvanceTrip(player, request);
  // The number counts from 1 and the list from 0. AdvanceTrip has held the number within the
  // total, and the list is as long as that total, since RequireSoundPlan checks this at the start
  // and BuyExtension lengthens both together.
  const std::string id = Split(trip.AcquirePictureIdList, ',').at(request.AcquirePictureNumber - 1);
  CollectPicture(visit.content, player, player.trip_pictures, ParseInt(id), {},
                 request.CatGoodWillList);
  // These prices come out of the bag's purse, while UseStar below is taken from the player's
  // stars.
  for (const int32_t price : request.UseTourExpensesList) Spend(player.bag.Heart, price);
  for (const UserItem& item : request.AcquireItemList) visit.GrantItem(item);
  Spend(player.stars, request.UseStar);
  response.UseStar = request.UseStar;
  response.ChangedStar = player.stars;
}

void BuyExtension(Visit& visit, const UserPictureExtensionRequest& request,
                  UserPictureExtensionResponse& response) {
  UserTour& trip = RunningTrip(visit.player, request.ClientTourId);
  Require(trip.TourIdx == request.TourIdx, Result::NotFound);
  // One extension per trip: the id stays 0 until one is bought, and the check below keeps 0 from
  // being stored as a bought one.
  Require(trip.PictureExtensionId == 0, Result::AlreadyTaken);
  Require(request.ExtensionPictureId > 0);
  Spend(visit.player.stars, request.UseStar);
  trip.PictureExtensionId = request.ExtensionPictureId;
  trip.PictureExtenstionUseStar = request.UseStar;
  // The total, the ids and the times must grow together. With 2 of 3 pictures taken, the total
  // becomes 4 and the trip runs on to the fourth. Once the last picture is taken, RunningTrip
  // refuses and no extension can be bought.
  ++trip.AcquirePictureTotalCount;
  Append(trip.AcquirePictureIdList, std::to_string(request.ExtensionPictureId));
  // The new picture is due at once, written in the pattern that RequireSoundPlan demands of the
  // others.
  Append(trip.AcquirePictureTimeList, visit.now.ToString(kTimePattern));
  response.Star = visit.player.stars;
}

UserTour& ReturnEarly(Visit& visit, int32_t ticket) {
  UserTour& trip = RunningTrip(visit.player, ticket);
  // A trip can be cut short once, by stars or by a video but not by both. The caller must set its
  // flag on the returned trip, or this check would let a second return through.
  Require(!trip.IsStarUse && !trip.IsAdUse, Result::AlreadyTaken);
  // Only the end time moves. IsEnd stays false, so the remaining pictures can still be taken.
  trip.TourEndTime = visit.now;
  return trip;
}

void ReturnForStars(Visit& visit, const UserTourEndStarUseRequest& request,
                    UserTourEndStarUseResponse& response) {
  ReturnEarly(visit, request.TourId).IsStarUse = true;
  // If the stars do not suffice, the refusal also takes back the new end time and the flag.
  Spend(visit.player.stars, request.UseStar);
  response.Star = visit.player.stars;
}

void ReturnAfterVideo(Visit& visit, const UserTourEndAdRequest& request,
                      UserTourEndAdResponse& response) {
  ReturnEarly(visit, request.TourId).IsAdUse = true;
  Add(visit.player.today.AdTourEndCount);
  Add(visit.player.totals.video_returns);
  // The client is told today's count, while `video_returns` keeps the lifetime one.
  response.AdCount = visit.player.today.AdTourEndCount;
}

// A film that is packed already is not refused: after a video, the client would ask for ever.
void PackFilm(Visit& visit, const UserTourBagFilmUpdateRequest& request,
              UserTourBagFilmUpdateResponse& response) {
  Player& player = visit.player;
  // Paid before the type is known to be valid; the refusal for an unknown type gives the hearts
  // back.
  Spend(player.hearts, request.UseHeart);
  switch (request.FilmType) {
    case FilmTypes::FILM_1:
      player.bag.Film1 = true;
      Add(player.totals.video_films);
      break;
    case FilmTypes::FILM_2:
      player.bag.Film2 = true;
      break;
    case FilmTypes::FILM_3:
      player.bag.Film3 = true;
      break;
    default:
      throw Refusal(Result::InvalidInput);
  }
  response.Heart = player.hearts;
  response.UserTourBag = player.bag;
}

void FillPurse(Visit& visit, const UserTourBagExpensesUpdateRequest& request,
               UserTourBagExpensesUpdateResponse& response) {
  Player& player = visit.player;
  Require(request.TourBagHeart >= 0);
  // The request names the purse's new content, not an amount to add. From 50 to 80 the player's
  // hearts change by -30, from 50 to 20 by +30, so the two together stay the same. It needs the
  // old content, so it comes before the purse is overwritten.
  Change(player.hearts, player.bag.Heart - request.TourBagHeart);
  player.bag.Heart = request.TourBagHeart;
  response.Heart = player.hearts;
  response.UserTourBag = player.bag;
}

}  // namespace

void ServeTripPages(PageTable& pages) {
  // The forms of the picture request are served side by side, each by its own handler. A new
  // handler has to be listed here, as nothing outside this namespace can name it.
  pages.Serve(ListTrips, StartTrip, TakePicture, TakePictureV2, TakePictureV3, TakePictureForStars,
              BuyExtension, ReturnForStars, ReturnAfterVideo, PackFilm, FillPurse);
}

}  // namespace plumtail::server
