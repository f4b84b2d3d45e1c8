#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/row.h"
#include "core/player/trip.h"

// What a trip costs and brings, apart from the screens that show it.
namespace plumtail {

// The row of the ticket table in use, which is the tutorials' own until both are over. Null for an
// unknown id.
const Row* FindTicket(std::string_view id);

// The name of one of the ticket's icons, at random.
std::string DrawTicketIcon(const Row& ticket);

// The seconds that the room's comfort takes off a trip with that ticket.
int ComfortBonus(const Row& ticket);

// The films in the bag. A trip's first picture needs none.
int PackedFilmCount(const UserTourBag& bag);
// Takes out the films that a trip of that many pictures uses up.
void UseFilmItem(UserTourBag& bag, int pictureCount);

struct TripPlan {
  ResultTravelingData trip;
  // The items that go along, in no particular order.
  std::vector<std::string> used_items;
  // The comfort bonus, in seconds.
  int sortenTimeByComfort = 0;
};

// A trip that starts now with up to that many pictures; none when the draw finds no picture. It
// changes nothing.
std::optional<TripPlan> PlanTrip(const Row& ticket, int pictureCount);

// After an early return: every picture left is due at once, and needs no notification.
void MarkTripReturned();

// Whether the trip ended so long ago that the cat has taken a picture at home since.
bool IsHomePictureOwed();

}  // namespace plumtail
