/*
 * Turns the server's tour record into trip data with parallel lists for the pictures, and draws
 * the ticket offers and the wait for the next home picture. ResetTicketListData fills one offer
 * for each ticket group through GetSpecialTicketID, which chooses its table by the state of
 * Tuto_Manager, so the tutorials must have been worked out before. The offers and the home
 * picture's wait are saved as soon as they are drawn, while ResetTravelingData changes only the
 * data in memory.
 */
#include "core/player/trip.h"

#include <algorithm>

#include "base/text.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/data/weighted_draw.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"

namespace plumtail {
namespace {

constexpr SettingId kOfferMinutes{"ticket_list_change_cooltime"};
constexpr SettingId kOfferCount{"ticket_list_type_count"};
constexpr SettingId kHomePictureMinutes{"take_home_pic_time"};

constexpr char kNoTicket[] = "0";

std::string ItemsOfPicture(const UseItemPictureInfo& info, size_t picture) {
  const std::array<std::string_view, 4> slots{info.UseItemPicture1, info.UseItemPicture2,
                                              info.UseItemPicture3, info.UseItemPicture4};
  // Pictures past the fourth, and those whose slot is empty, get "0,0", so the entry still holds
  // two ids.
  return std::string(picture < slots.size() && !slots[picture].empty() ? slots[picture] : "0,0");
}

}  // namespace

ResultTravelingData ResultTravelingData::FromServer(const UserTour& tour) {
  ResultTravelingData trip{.TripIdx = static_cast<int32_t>(tour.TourIdx),
                           .TripID = std::to_string(tour.TourId),
                           .isEnd = tour.IsEnd,
                           .isCompleteNow = tour.IsStarUse || tour.IsAdUse,
                           .TripFinishTime = tour.TourEndTime,
                           .PictureCount = tour.AcquirePictureTotalCount,
                           .TakePictureCount = tour.AcquiredPictureNowCount,
                           .TripStartTime = tour.TourStartTime,
                           .ExtentionPictureID = tour.PictureExtensionId,
                           .ExtentionUseCash = tour.PictureExtenstionUseStar,
                           .ExtentionTripStartTime = tour.TourStartTime};
  if (tour.AcquirePictureIdList.empty()) return trip;

  trip.SendPictureID = Split(tour.AcquirePictureIdList, ',');
  std::vector<std::string> times = Split(tour.AcquirePictureTimeList, ',');
  // Surplus times are dropped and missing ones become empty text, which then fails to parse. This
  // keeps the lists as long as the list of picture ids.
  times.resize(trip.SendPictureID.size());
  for (size_t i = 0; i < times.size(); ++i) {
    trip.TripPictureTime.push_back(DateTime::ParseExact(times[i], "yyyy-MM-dd HH:mm:ss"));
    // With 2 pictures taken out of 4 this gives true, true, false, false. cmp_less compares the
    // unsigned index and the signed count by value.
    trip.TakePictureState.push_back(std::cmp_less(i, trip.TakePictureCount));
    trip.RemovePictureItems.push_back(ItemsOfPicture(tour.UseItemPictureInfo, i));
  }
  return trip;
}

void ResultTravelingData::StartFrom(ResultTravelingData planned) {
  // The fields to keep are written into the by-value copy first, so that the whole struct can then
  // be replaced in one assignment.
  planned.TripIdx = TripIdx;
  planned.ExtentionPictureID = ExtentionPictureID;
  planned.ExtentionUseCash = ExtentionUseCash;
  planned.ExtentionTripStartTime = ExtentionTripStartTime;
  *this = std::move(planned);
}

bool ResultTravelingData::HasExtention() const {
  return (ExtentionUseCash > 0 || ExtentionPictureID != 0) &&
         ExtentionTripStartTime == TripStartTime;
}

void tripRewardPicture::Init(std::string pid, std::string_view min) {
  pictureID = std::move(pid);
  tripTimeSec = ToInt(min) * 60;
}

void MainSystem::ResetTravelingData() {
  // NewGameStep in the tutorial code reads an empty id as no trip made.
  TravelingData.TripID.clear();
  TravelingData.isEnd = true;
  TravelingData.TripFinishTime = Now();
}

void MainSystem::ResetTicketListData(int32_t adjustSec) {
  // With a setting of 30 minutes and an adjustSec of 600, the next change is 1200 seconds ahead.
  TicketListData offers{Now().AddSeconds(SettingInt(kOfferMinutes) * 60.0 - adjustSec)};
  for (int32_t offer = 1; offer <= SettingInt(kOfferCount); ++offer) {
    const std::string group = SettingText(Format("ticket_list_group_name{0}", offer));
    // The old list is needed here for each group, which is why TicketList is replaced only after
    // the loop.
    offers.TicketID.push_back(GetSpecialTicketID(TicketList.TicketID, group));
  }
  TicketList = std::move(offers);
  SaveTicketListData();
}

std::string MainSystem::GetSpecialTicketID(const std::vector<std::string>& prevList,
                                           std::string_view ticketType) {
  const bool is_tutorial = !Tuto_Manager::Instance().AreTripTutorialsComplete();
  Rows candidates =
      Tables().FindData(is_tutorial ? "tutorial_ticket" : "ticket", "ticket_group", ticketType);
  std::erase_if(candidates, [](const Row& row) { return !ConditionManager::CheckCondition(row); });
  // A sole candidate is offered even if it was in the last list, and whatever its weight.
  if (candidates.size() == 1) return candidates.front()["id"];

  Rows fresh = candidates;
  std::erase_if(fresh, [&](const Row& row) { return std::ranges::count(prevList, row["id"]) > 0; });
  // Tickets that were not in the last list come first. If those carry no weight, the draw goes
  // back to all candidates, repeats included, and "0" is the answer when these have no weight
  // either.
  if (HasWeight(fresh)) return Get_ProbValue(fresh, "id");
  return HasWeight(candidates) ? Get_ProbValue(candidates, "id") : kNoTicket;
}

void MainSystem::RefrashHomePictureWait() {
  HomeWaitStartTime = Now().AddMinutes(SettingRange(kHomePictureMinutes).Draw());
  SaveLocal_String(NameOf(Enums::LocalSaveKey::HomeWaitStartTime),
                   ToDateTime2String(HomeWaitStartTime));
}

bool MainSystem::LoadHomePictureWait() {
  try {
    // A failed parse throws before the assignment, so HomeWaitStartTime then keeps its earlier
    // value.
    HomeWaitStartTime =
        ToString2DateTime(LoadLocal_String(NameOf(Enums::LocalSaveKey::HomeWaitStartTime), ""));
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

}  // namespace plumtail
