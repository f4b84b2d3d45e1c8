#pragma once

#include <string_view>

#include "core/data/row.h"
#include "engine/assets/sprite.h"

// The cats of the feed, as rows of the cat table.
namespace plumtail {

const Row& MyCat();
bool IsMyCat(const Row& cat);
SpritePtr ProfilePicture(const Row& cat);

// The cats that follow a feed and that the player has met, or all of them. The player's own cat may
// be among them.
Rows Followers(bool unmet_too = false);
// How many of them are not the player's own.
int CountFriends(const Rows& cats);

// The cat's rows of the event table; none for a cat without stories.
const Rows& StoriesOf(std::string_view catID);
Rows ReplayableStoriesOf(std::string_view catID);

// A tester's build may show every follower and story.
bool ShowsAllContents();

}  // namespace plumtail
