/*
 * Sends the feed's two post requests; collecting hearts also updates the player's balance, while
 * deleting changes no local state here.
 */
#include "net/calls/ajax_sns_content.h"

#include "core/time_sys.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/post.h"

namespace plumtail {

void Ajax_SNS_Content::GetHeart(std::string postID, int expertHeartCount,
                                Callback<bool> resultHandler) {
  // The answer's HaveHeartCount replaces the balance outright; expertHeartCount is only sent and
  // is not added locally.
  Send(UserPostHeartAcquireRequest{.HeartAcquireCount = expertHeartCount,
                                   .LastHeartAcquireTime = Now(),
                                   .Heart = State().User.Heart,
                                   .PostId = std::move(postID)},
       resultHandler, [](const auto& answer) { State().User.Heart = answer.HaveHeartCount; });
}

void Ajax_SNS_Content::DeleteContent(std::string postID, Callback<bool> resultHandler) {
  Send(UserPostDeleteRequest{.PostId = std::move(postID)}, resultHandler);
}

}  // namespace plumtail
