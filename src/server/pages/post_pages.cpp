/*
 * Registers, lists and deletes posts and collects their hearts. Posts are kept in the store under
 * account and post id, while the stars and hearts they cost or earn are in visit.player. Both
 * versions of registering share AddPost and differ only in the field that holds the price.
 */
#include "base/numbers.h"
#include "schema/messages/post.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

// The client reads a post's id as its time, and could not log in with one that is none.
constexpr std::string_view kPostIdPattern = "yyyyMMddHHmmssfff";

// The client keeps to the feed's capacity itself, and at times goes beyond it on purpose.
template <typename Request>
void AddPost(Visit& visit, const Request& request, int32_t price, ResponseOf<Request>& response) {
  // The pattern is 17 digits down to the millisecond, and it must be a real time: a month of 13 is
  // refused.
  Require(DateTime::TryParseExact(request.PostId, kPostIdPattern).has_value());
  Require(request.HeartAcquireCount >= 0);
  // The client looks the picture up at every login.
  const auto picture = TryParseInt(request.PictureId);
  // A post carries its picture's id as text, the tables as a number, so it has to parse before it
  // can be looked up.
  Require(picture && visit.content.pictures.contains(*picture), Result::NotFound);
  // SavePost also writes changed posts back, so a second post with a held id could replace the
  // first.
  Require(!visit.Stored().FindPost(visit.account, request.PostId), Result::PostAlreadyHeld);
  Spend(visit.player.stars, price);
  // Zero means that the post opens no puzzle. The answer of Open is not used, so a puzzle that is
  // open already does not stop the post.
  if (request.PuzzlePictureId != 0) {
    Open(visit.player.puzzle_pictures, request.PuzzlePictureId, visit.content.highest_puzzle_piece);
  }
  response.PostIdx = visit.Stored().NextIndex();
  // Returned beside the server's index, so the client can match the two.
  response.PostClientIdx = request.PostClientIdx;
  visit.Stored().SavePost(visit.account, {.PostId = request.PostId,
                                          .PictureId = request.PictureId,
                                          .PictureAcquireTime = request.PictureAcquireTime,
                                          .LastHeartAcquireTime = request.LastHeartAcquireTime,
                                          .PostLayerList = request.PostLayerList,
                                          .ReplyList = request.ReplyList,
                                          .HeartAcuqireCount = request.HeartAcquireCount,
                                          .ServerPostId = response.PostIdx,
                                          .PostClientIdx = request.PostClientIdx});
}

void RegisterPost(Visit& visit, const UserPostRegistRequest& request,
                  UserPostRegistResponse& response) {
  AddPost(visit, request, request.PuzzleUseStar, response);
}

void RegisterPostV2(Visit& visit, const UserPostRegistRequestV2& request,
                    UserPostRegistResponseV2& response) {
  AddPost(visit, request, request.UseStar, response);
}

void ListPosts(Visit& visit, const UserPostListRequest&, UserPostListResponse& response) {
  response.UserPostList = visit.Posts();
}

void DeletePost(Visit& visit, const UserPostDeleteRequest& request,
                UserPostDeleteResponse& response) {
  Require(visit.Stored().DeletePost(visit.account, request.PostId), Result::NotFound);
  // Counted after the deletion, so the post just removed is not included.
  response.PostCount = visit.Stored().PostCount(visit.account);
}

void CollectHearts(Visit& visit, const UserPostHeartAcquireRequest& request,
                   UserPostHeartAcquireResponse& response) {
  // This is a copy, so the changes below reach the store only through SavePost.
  std::optional<UserPost> post = visit.Stored().FindPost(visit.account, request.PostId);
  Require(post.has_value(), Result::NotFound);
  Add(visit.player.hearts, request.HeartAcquireCount);
  // The hearts are booked twice, for the player and for the post: collecting 5 takes a balance of
  // 100 to 105 and a post's total of 20 to 25.
  Add(post->HeartAcuqireCount, request.HeartAcquireCount);
  post->LastHeartAcquireTime = request.LastHeartAcquireTime;
  visit.Stored().SavePost(visit.account, *post);
  response.HaveHeartCount = visit.player.hearts;
}

}  // namespace

void ServePostPages(PageTable& pages) {
  pages.Serve(RegisterPost, RegisterPostV2, ListPosts, DeletePost, CollectHearts);
}

}  // namespace plumtail::server
