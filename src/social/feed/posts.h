#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/row.h"
#include "core/enums.h"
#include "core/player/feed.h"
#include "engine/scene/component.h"

// What the feed's screens ask of the player's posts, and do to them.
namespace plumtail {

const Row& PictureOf(const SNSContentInfo& post);
bool IsNormalPicture(const SNSContentInfo& post);

// The ids of all posts. By cat, those that show none come last.
std::vector<std::string> SortedPosts(Enums::SortType sort);

// "No.12".
std::string PostNumber(const SNSContentInfo& post);
// The posts' numbers, three to a line.
std::string PostNumberList(const std::vector<std::string>& postIDs);

// The cats take a while to answer a post, except during the first tutorial. A feed tile marks new
// replies by this.
bool HaveRepliesCome(const SNSContentInfo& post);
// The same, and the first tutorial's own two posts always show theirs when they are opened.
bool AreRepliesDue(const SNSContentInfo& post);
void MarkRepliesRead(SNSContentInfo& post);

// Deletes them one after another, behind the loading cover, and passes over those already gone. A
// refusal restarts the client, and `done` is not called.
void DeletePosts(std::vector<std::string> postIDs, Callback<> done);

}  // namespace plumtail
