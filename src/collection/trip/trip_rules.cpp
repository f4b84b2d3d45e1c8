/*
 * Works out what a trip contains and when its pictures fall due, and answers questions about bag,
 * comfort and home pictures. PlanTrip draws the pictures and lets AddPicture chain their times
 * into a TripPlan that the caller may still discard. UseFilmItem and MarkTripReturned, by
 * contrast, change the state they work on.
 */
#include "collection/trip/trip_rules.h"

#include "core/data/lookups.h"
#include "core/extensions/array_extensions.h"
#include "core/main_system.h"
#include "core/player/generate_picture_list.h"
#include "core/player/room_item_inventory.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "ui/push_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kMinutesAfterReturn{"take_home_pic_after_return"};

// For a picture whose whole travel time the comfort bonus has eaten.
constexpr int kShortestLegSeconds = 10;

bool AreTutorialsOver() { return Tuto_Manager::Instance().AreTripTutorialsComplete(); }

// Each picture's time counts from the one before it.
void AddPicture(TripPlan& plan, const Row& picture, int travel_seconds) {
  ResultTravelingData& trip = plan.trip;
  tripRewardPicture reward;
  reward.Init(picture["save_id"], picture["trip_time_min"]);
  // A draw of 5 minutes with 400 seconds saved and a tripTimeSec of 30 gives 300 - 400 + 30 = -70,
  // so the picture falls due 10 seconds after the one before it.
  const int seconds = travel_seconds + reward.tripTimeSec;
  // Doubles as the running clock: it starts at now, moves on with each picture and ends as the
  // time of the last one.
  trip.TripFinishTime = trip.TripFinishTime.AddSeconds(seconds > 0 ? seconds : kShortestLegSeconds);
  // These lists are read by one shared index, so each picture must add exactly one entry to each
  // of them.
  trip.TripPictureTime.push_back(trip.TripFinishTime);
  trip.SendPictureID.push_back(reward.pictureID);
  trip.TakePictureState.push_back(false);

  const std::string& first = picture["remove_item_id1"];
  const std::string& second = picture["remove_item_id2"];
  // Both ids are kept here even when they are "0", but only real items go into used_items.
  trip.RemovePictureItems.push_back(Format("{0},{1}", first, second));
  for (const std::string& item : {first, second}) {
    if (item != "0") plan.used_items.push_back(item);
  }
}

}  // namespace

const Row* FindTicket(std::string_view id) {
  return (AreTutorialsOver() ? Db().DB_TicketByID : Db().DB_TutoTicketByID).Find(id);
}

std::string DrawTicketIcon(const Row& ticket) { return RandomElement(ticket.List("icon_sprite")); }

// Zero during the tutorials, which also hides the comfort panel in the trip bag.
int ComfortBonus(const Row& ticket) {
  return AreTutorialsOver() ? RoomItemInventory::GetMapScoreForTicket(ticket["score_type"]) : 0;
}

int PackedFilmCount(const UserTourBag& bag) { return bag.Film1 + bag.Film2 + bag.Film3; }

void UseFilmItem(UserTourBag& bag, int pictureCount) {
  int needed = pictureCount - 1;
  // The order decides which films are left over. With all three packed and three pictures, two
  // films are needed: Film1 and Film3 go, and Film2 stays. A film that is not packed does not
  // lower the count.
  for (bool* film : {&bag.Film1, &bag.Film3, &bag.Film2}) {
    if (needed > 0 && std::exchange(*film, false)) --needed;
  }
}

std::optional<TripPlan> PlanTrip(const Row& ticket, int pictureCount) {
  const auto pictures =
      GeneratePictureList().GetPictureList(pictureCount, ticket["ticket_pic_key"]);
  // Also keeps the division by PictureCount below from dividing by zero.
  if (pictures.empty()) return std::nullopt;

  const DateTime now = Now();
  TripPlan plan{.trip = {.TripID = ticket["id"],
                         .TripPrice = ticket.Int("price_value"),
                         .TripFinishTime = now,
                         .PictureCount = static_cast<int32_t>(pictures.size()),
                         .TripStartTime = now},
                .sortenTimeByComfort = ComfortBonus(ticket)};
  const IntRange minutes = ticket.Range("time_min");
  // The bonus is spread evenly and the remainder is dropped: 100 seconds over 3 pictures save 33
  // on each.
  const int saved_on_each = plan.sortenTimeByComfort / plan.trip.PictureCount;
  for (const auto& [idx, picture] : pictures) {
    AddPicture(plan, picture, minutes.Draw() * 60 - saved_on_each);
  }
  ToShuffleList(plan.used_items);
  return plan;
}

void MarkTripReturned() {
  ResultTravelingData& trip = MainSystem::Instance().TravelingData;
  for (int i = 0; i < std::ssize(trip.TripPictureTime); ++i) {
    PushManager::Instance().DeleteLocalPush(
        PushManager::PushName(Enums::LocalPush::TripPicture, i));
  }
  // Makes OpenDuePicture ignore the planned times, while the new finish time is what
  // IsHomePictureOwed counts from.
  trip.isCompleteNow = true;
  trip.TripFinishTime = Now();
}

bool IsHomePictureOwed() {
  const MainSystem& main = MainSystem::Instance();
  const TimeSpan at_home = Now() - main.TravelingData.TripFinishTime;
  // The threshold is drawn anew on each call, so two calls at the same moment can disagree; ask
  // once per homecoming.
  return main.HasFeedRoom() && at_home.TotalMinutes() > SettingRange(kMinutesAfterReturn).Draw();
}

}  // namespace plumtail
