#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "schema/records.h"

namespace plumtail::server {

// Counts by id. Only counts above 0 are listed.
using Stock = OrderedMap<int32_t, int32_t>;

// One kind of hiding cat.
struct Finds final {
  DateTime next_time;
  int32_t count = 0;

  bool operator==(const Finds&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.next_time);
    field(2, self.count);
  }
};

// The counters that are never reset.
struct Totals final {
  int32_t pictures = 0;
  int32_t money_spent = 0;
  int32_t videos = 0;
  int32_t video_films = 0;
  int32_t video_returns = 0;
  int32_t video_boxes = 0;
  int32_t heart_boxes = 0;

  bool operator==(const Totals&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.pictures);
    field(2, self.money_spent);
    field(3, self.videos);
    field(4, self.video_films);
    field(5, self.video_returns);
    field(6, self.video_boxes);
    field(7, self.heart_boxes);
  }
};

struct Room final {
  std::vector<RoomInteriorItem> placed;
  int32_t left_wall = 0;
  int32_t right_wall = 0;
  int32_t floor = 0;

  bool operator==(const Room&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.placed);
    field(2, self.left_wall);
    field(3, self.right_wall);
    field(4, self.floor);
  }
};

struct Letter final {
  MailBox mail;
  DateTime expires;

  bool operator==(const Letter&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.mail);
    field(2, self.expires);
  }
};

// All that an account owns, but for its posts. It is stored in the protocol's encoding, so a new
// field needs no migration, and a field number must never be used again.
struct Player final {
  NullableText name;
  int32_t profile = 0;
  int32_t hearts = 0;
  int32_t stars = 0;
  int32_t post_slots = 0;
  DateTime last_login;
  Totals totals;

  DateTime day;  // The one that `today` counts.
  UserDailyInit today;
  std::optional<UserFlatRate> pass;
  DateTime no_ads_until;

  Stock items;
  Stock furniture;
  Stock wall_papers;
  Stock floors;
  Room room;

  UserTourBag bag;
  std::optional<UserTour> trip;  // The running one, or else the last.
  std::vector<ShareFormat::PictureCollection> trip_pictures;
  std::vector<ShareFormat::PictureCollection> home_pictures;
  Stock goodwill;
  Finds my_cat;
  Finds friend_cats;

  std::vector<int32_t> events;
  std::vector<int32_t> rewards;
  std::vector<int32_t> puzzle_pieces;
  std::vector<int32_t> puzzle_pictures;
  DateTime next_free_piece;

  std::vector<Letter> letters;

  bool operator==(const Player&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.name);
    field(2, self.profile);
    field(3, self.hearts);
    field(4, self.stars);
    field(5, self.post_slots);
    field(6, self.last_login);
    field(7, self.totals);
    field(8, self.day);
    field(9, self.today);
    field(10, self.pass);
    field(11, self.no_ads_until);
    field(12, self.items);
    field(13, self.furniture);
    field(14, self.wall_papers);
    field(15, self.floors);
    field(16, self.room);
    field(17, self.bag);
    field(18, self.trip);
    field(19, self.trip_pictures);
    field(20, self.home_pictures);
    field(21, self.goodwill);
    field(22, self.my_cat);
    field(23, self.friend_cats);
    field(24, self.events);
    field(25, self.rewards);
    field(26, self.puzzle_pieces);
    field(27, self.puzzle_pictures);
    field(28, self.next_free_piece);
    field(29, self.letters);
  }

  // Resets the daily counters on a new day, and drops the mail and the pass that have run out.
  // Answers whether that changed anything. It follows from the time alone, so every request works
  // it out again, and it need not be stored.
  bool CatchUp(DateTime now);
};

}  // namespace plumtail::server
