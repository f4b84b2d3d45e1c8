#pragma once

#include "schema/messages/account.h"
#include "schema/messages/post.h"

// The answers that the codec's benchmarks write and read, shared with their anchors.
namespace plumtail::bench {

// The largest answer that a player meets: 200 posts of 8 layers each, about 97 KB.
UserPostListResponse FullFeed();

// The first answer of every start, with every field set.
LoginResponse LoginAnswer();

}  // namespace plumtail::bench
