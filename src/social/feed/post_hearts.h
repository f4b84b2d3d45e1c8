#pragma once

#include <cstdint>
#include <string>

#include "core/player/feed.h"
#include "engine/scene/component.h"

// Posts earn hearts over time, up to a total that their picture sets.
namespace plumtail {

struct HeartRate {
  int32_t GetHeartMax = 0;  // What a post gives in all.
  double IntervalSec = 0;   // For each heart. With 0 or less it earns none.
  float heartLimit = 0;     // One collection takes this part of the total; with 0 or less, all.

  static HeartRate Of(const SNSContentInfo& post);

  // The most that one collection takes.
  int32_t AvgHeartCount() const;
  // What can be taken `waited` after the last collection.
  int32_t Ready(int32_t collected, TimeSpan waited) const;
};

bool HasGivenAllHearts(const SNSContentInfo& post);
// What the post has earned since its last collection.
int32_t EarnedHearts(const SNSContentInfo& post);
// The same, except in the first tutorial, where each post offers one heart at once and no more.
int32_t OfferedHearts(const SNSContentInfo& post);

// Asks the server for them and, once they are granted, starts the post's earning afresh.
void CollectHearts(const std::string& postID, int32_t count, Callback<bool> done);

}  // namespace plumtail
