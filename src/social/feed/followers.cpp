/*
 * Reads the cat and event tables to answer who follows the feed, which of them is the player's own
 * cat, and which stories a cat has. Nothing is cached, so a cat met a moment ago appears at the
 * next call.
 */
#include "social/feed/followers.h"

#include <algorithm>

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "home/map/home_manager.h"

namespace plumtail {

const Row& MyCat() { return Db().DB_CatByID[Home_Manager::kMyCatID]; }

bool IsMyCat(const Row& cat) { return cat.Int("id") == Home_Manager::kMyCatID; }

SpritePtr ProfilePicture(const Row& cat) {
  return MainSystem::Instance().SpriteCats(cat["profile_sprite"]);
}

Rows Followers(bool unmet_too) {
  Rows followers;
  for (const Row& cat : Db().DB_CatByIndex) {
    const bool is_met = MainSystem::Instance().GetCatEncount(cat.Int("id")) > 0;
    // A cat counts as met from its first encounter, so a count of 0 drops it unless unmet_too is
    // set.
    if (cat["follower"] == "1" && (is_met || unmet_too)) followers.push_back(cat);
  }
  return followers;
}

int CountFriends(const Rows& cats) {
  // IsMyCat is the projection and false the value sought: five rows with the own cat among them
  // give 4.
  return static_cast<int>(std::ranges::count(cats, false, IsMyCat));
}

const Rows& StoriesOf(std::string_view catID) {
  // The result is a reference, so the empty answer must outlive the call.
  static const Rows kNone;
  const Rows* stories = Db().DB_EventListByCatID.Find(catID);
  return stories ? *stories : kNone;
}

Rows ReplayableStoriesOf(std::string_view catID) {
  // This copies the rows, since the filter below must not touch the table.
  Rows stories = StoriesOf(catID);
  std::erase_if(stories, [](const Row& story) { return !story.Bool("is_replay"); });
  return stories;
}

bool ShowsAllContents() {
  const MainSystem& game = MainSystem::Instance();
  return game.isMode == Enums::GameMode::T && game.isAllContents;
}

}  // namespace plumtail
