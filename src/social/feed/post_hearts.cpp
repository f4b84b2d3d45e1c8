/*
 * Works out how many hearts a post has ready from its picture's row, the time since its last
 * collection and the hearts already taken, then has the server grant them. The post's
 * GetHeartCount and UpdateHeartTime are the only state, and CollectHearts changes them after a
 * granted request.
 */
#include "social/feed/post_hearts.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "core/data/lookups.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "net/calls/ajax_sns_content.h"
#include "social/feed/posts.h"

namespace plumtail {
namespace {

constexpr SettingId kHeartLimit{"heart_limit"};

}  // namespace

HeartRate HeartRate::Of(const SNSContentInfo& post) {
  const Row& picture = PictureOf(post);
  return {picture.Int("heart_max"), ParseDouble(picture["heart_sec"]), SettingFloat(kHeartLimit)};
}

int32_t HeartRate::AvgHeartCount() const {
  if (heartLimit <= 0) return GetHeartMax;
  // Rounds up so that a small total still gives something: a total of 10 with a limit of 3 allows
  // 4 at a time.
  return RoundToInt(std::ceil(static_cast<float>(GetHeartMax) / heartLimit));
}

int32_t HeartRate::Ready(int32_t collected, TimeSpan waited) const {
  if (IntervalSec <= 0) return 0;
  const float earned = std::floor(static_cast<float>(waited.TotalSeconds() / IntervalSec));
  // The smallest of three bounds wins. With a total of 10, a limit of 3, 8 collected and 300
  // seconds waited at 60 each, the bounds are 4, 5 and 2, so 2 are ready. The outer max keeps a
  // post collected past its total from going negative.
  return std::max(0, std::min({AvgHeartCount(), RoundToInt(earned), GetHeartMax - collected}));
}

bool HasGivenAllHearts(const SNSContentInfo& post) {
  return post.GetHeartCount >= HeartRate::Of(post).GetHeartMax;
}

int32_t EarnedHearts(const SNSContentInfo& post) {
  return HeartRate::Of(post).Ready(post.GetHeartCount, Now() - post.UpdateHeartTime);
}

int32_t OfferedHearts(const SNSContentInfo& post) {
  if (Tuto_Manager::Instance().isCompleteTutorialForNewGame) return EarnedHearts(post);
  return post.GetHeartCount <= 0 ? 1 : 0;
}

void CollectHearts(const std::string& postID, int32_t count, Callback<bool> done) {
  Ajax_SNS_Content::GetHeart(postID, count, [postID, count, done](bool ok) {
    // The post is looked up again by id, because it may have been deleted while the request ran;
    // `done` still gets the server's answer.
    if (SNSContentInfo* post = FindPost(postID); ok && post) {
      post->GetHeartCount += count;
      // Time left over from a part-earned heart is dropped here.
      post->UpdateHeartTime = Now();
    }
    Call(done, ok);
  });
}

}  // namespace plumtail
