/*
 * Holds the running game's state in memory against the server's database and answers one line of
 * text for each value that differs. The server's side is read straight from its database file,
 * without a request, and is brought up to the present day before the first check. Collections that
 * the two sides keep in different shapes are first copied into sorted containers of one type, so
 * that order and zero counts make no difference.
 */
#include "drive/agreement.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "core/save/plain_store.h"
#include "engine/clock.h"
#include "server/database.h"

namespace plumtail {
namespace {

using Counts = std::map<int32_t, int32_t>;

// Added to UTC, this gives the server's local time: its day begins at 15:00 UTC.
constexpr TimeSpan kServerZone{9 * TimeSpan::kTicksPerHour};
// The day on which the game last read the day's counters.
constexpr char kDayOfDailyCounters[] = "ToDayDatetime";

// Leaves out the zeros, which the two sides keep differently.
template <typename Map>
Counts Owned(const Map& counts) {
  // With {7: 0, 9: 2} on one side and {9: 2} on the other, both become {9: 2}. A negative count is
  // kept, and so shows up as a difference.
  Counts owned;
  for (const auto& [id, count] : counts) {
    if (count != 0) owned[id] = count;
  }
  return owned;
}

struct Piece {
  int32_t tile = 0;
  int32_t id = 0;
  bool flipped = false;

  // Orders by tile, then id, then flip, which std::multiset needs for sorting; the equality that
  // comes with it lets two whole rooms be compared.
  auto operator<=>(const Piece&) const = default;
};

class Comparison {
 public:
  // Both sides share one template parameter, so they must have the same type; unlike types have to
  // be converted first, as Owned does.
  template <typename Value>
  void Require(std::string_view what, const Value& game, const Value& server) {
    if (game != server)
      lines_.push_back(fmt::format("{}: the game has {}, the server {}", what, Describe(game),
                                   Describe(server)));
  }

  // Moves the lines out, so it can be called only on a Comparison that is being given up.
  std::vector<std::string> Lines() && { return std::move(lines_); }

 private:
  template <typename Value>
  static std::string Describe(const Value& value) {
    // Piece has no formatter, so its multiset is spelled out here: "12@40~" is id 12 on tile 40,
    // flipped.
    if constexpr (std::is_same_v<Value, std::multiset<Piece>>) {
      std::vector<std::string> pieces;
      for (const Piece& piece : value)
        pieces.push_back(fmt::format("{}@{}{}", piece.id, piece.tile, piece.flipped ? "~" : ""));
      return fmt::format("{}", pieces);
    } else {
      return fmt::format("{}", value);
    }
  }

  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> Disagreements(const Path& data_folder) {
  const MainSystem& game = MainSystem::Instance();
  server::Database database(data_folder / "server.db");
  const int64_t key = game.Info.UserKey;
  // Must come before the load below, whose result is dereferenced at once.
  if (!database.FindAccount(key)) return {fmt::format("The server has no account {}", key)};
  server::Player booked = *database.LoadPlayer(key);
  // The server resets the day's counters at the first request after its midnight.
  const DateTime server_now = Clock::Get().UtcNow() + kServerZone;
  booked.CatchUp(server_now);

  Comparison check;
  check.Require("hearts", game.User.Heart, booked.hearts);
  check.Require("stars", game.User.Cash, booked.stars);
  check.Require("post slots", game.User.SNSCount, booked.post_slots);
  const CountValue& counts = game.Counts;
  check.Require("finds of the player's cat", counts.HideAndSeekCountMyCat, booked.my_cat.count);
  check.Require("finds of friend cats", counts.HideAndSeekCountFriendCat, booked.friend_cats.count);
  // The game reads the day's counters only now and then, and keeps them past midnight until the
  // next time.
  if (Load::LoadString(kDayOfDailyCounters) == server_now.ToString("yyyyMMdd")) {
    check.Require("videos today", counts.TapjoyADPlayCount, booked.today.TabjoyAdCount);
    check.Require("videos for an early return today", game.User.TripCompleteADCount,
                  booked.today.AdTourEndCount);
  }
  check.Require("videos for a return", counts.AdCountTourEnd, booked.totals.video_returns);
  check.Require("videos for a film", counts.AdCountFilm, booked.totals.video_films);
  check.Require("videos for a box", counts.AdCountLesserRandomBox, booked.totals.video_boxes);
  check.Require("boxes bought with hearts", counts.LesserRandomBoxBuyCount,
                booked.totals.heart_boxes);
  check.Require("items", Owned(game.ItemInven), Owned(booked.items));

  using Room = RoomItemInventory;
  check.Require("furniture in storage", Owned(Room::OnInventoryItem()), Owned(booked.furniture));
  check.Require("wallpapers in storage", Owned(Room::OnInventoryWall()), Owned(booked.wall_papers));
  check.Require("floors in storage", Owned(Room::OnInventoryFloor()), Owned(booked.floors));
  // A multiset, so that a piece listed twice on one side and once on the other still counts as a
  // difference.
  std::multiset<Piece> placed;
  for (const RoomItemData& piece : Room::OnMap())
    placed.insert({piece.Index, piece.Id, piece.Flipped});
  std::multiset<Piece> booked_placed;
  for (const RoomInteriorItem& piece : booked.room.placed)
    booked_placed.insert({piece.Index, piece.ItemId, piece.IsReverse});
  check.Require("the room's furniture", placed, booked_placed);
  check.Require("the left wall", Room::WallLeft, booked.room.left_wall);
  check.Require("the right wall", Room::WallRight, booked.room.right_wall);
  check.Require("the floor", Room::Floor, booked.room.floor);

  // Only the ids are compared, so a post whose content differs goes unreported.
  std::set<std::string> posts;
  for (const auto& [id, post] : game.ContentListDataInfo) posts.insert(id);
  std::set<std::string> booked_posts;
  for (const UserPost& post : database.Posts(key)) booked_posts.insert(post.PostId);
  check.Require("posts", posts, booked_posts);
  return std::move(check).Lines();
}

}  // namespace plumtail
