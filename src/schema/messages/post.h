/*
 * Defines the messages that post a picture, list and delete posts, and collect their hearts.
 * Posting exists in two forms with separate pages and response types but the same numbering. Posts
 * are named by the text PostId in the requests, while the answers to posting return the numeric
 * PostIdx and PostClientIdx. A caller that needs both kinds of id has to keep the PostId it sent,
 * because those answers do not repeat it.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "schema/enums.h"
#include "schema/nullable_text.h"
#include "schema/packet.h"
#include "schema/records.h"

// The feed.
namespace plumtail {

// Posts a picture to the feed.
struct UserPostRegistRequestV2 final : IToServerPacketUser {
  using Response = struct UserPostRegistResponseV2;
  static constexpr std::string_view PageName = "UserPostRegistV2.aspx";

  // The pattern gives 17 digits with the largest unit first and a fixed width for each part, so
  // comparing two ids as text also orders them by time. Two pictures in the same millisecond would
  // get the same id.
  NullableText PostId;  // The picture's time, as "yyyyMMddHHmmssfff".
  NullableText PictureId;
  DateTime PictureAcquireTime;
  DateTime LastHeartAcquireTime;
  std::vector<PostLayer> PostLayerList;
  std::vector<int32_t> ReplyList;
  int32_t HeartAcquireCount = 0;
  int64_t TourIdx = 0;
  RegistTypes RegistType = RegistTypes::NONE;
  // The sign carries meaning, so this must stay a signed type and must not be replaced by its
  // absolute value.
  int32_t PostClientIdx = 0;  // Negative for a re-post.
  int32_t PuzzlePictureId = 0;
  int32_t UseStar = 0;
  int32_t Star = 0;

  // Thirteen members take the numbers 4 to 16 without a gap. UserPostRegistRequest repeats this
  // list, so a change here has to be made there too if the two are to stay alike.
  static void Fields(auto& self, auto& field) {
    field(4, self.PostId);
    field(5, self.PictureId);
    field(6, self.PictureAcquireTime);
    field(7, self.LastHeartAcquireTime);
    field(8, self.PostLayerList);
    field(9, self.ReplyList);
    field(10, self.HeartAcquireCount);
    field(11, self.TourIdx);
    field(12, self.RegistType);
    field(13, self.PostClientIdx);
    field(14, self.PuzzlePictureId);
    field(15, self.UseStar);
    field(16, self.Star);
  }
};

struct UserPostRegistResponseV2 final : IToClientPacketBase {
  int64_t PostIdx = 0;
  // Has 64 bits, while the request's PostClientIdx has 32. Comparing them is fine, since -3 widens
  // to -3, but storing this one in an int32_t narrows it.
  int64_t PostClientIdx = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.PostIdx);
    field(3, self.PostClientIdx);
  }
};

// The earlier form of posting, with the same bytes.
struct UserPostRegistRequest final : IToServerPacketUser {
  using Response = struct UserPostRegistResponse;
  static constexpr std::string_view PageName = "UserPostRegist.aspx";

  NullableText PostId;
  NullableText PictureId;
  DateTime PictureAcquireTime;
  DateTime LastHeartAcquireTime;
  std::vector<PostLayer> PostLayerList;
  std::vector<int32_t> ReplyList;
  int32_t HeartAcquireCount = 0;
  int64_t TourIdx = 0;
  RegistTypes RegistType = RegistTypes::NONE;
  int32_t PostClientIdx = 0;
  int32_t PuzzlePictureId = 0;
  // Has number 15, the place that UserPostRegistRequestV2 calls UseStar. Only the member name
  // differs, and names are not passed to the visitor.
  int32_t PuzzleUseStar = 0;
  int32_t Star = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.PostId);
    field(5, self.PictureId);
    field(6, self.PictureAcquireTime);
    field(7, self.LastHeartAcquireTime);
    field(8, self.PostLayerList);
    field(9, self.ReplyList);
    field(10, self.HeartAcquireCount);
    field(11, self.TourIdx);
    field(12, self.RegistType);
    field(13, self.PostClientIdx);
    field(14, self.PuzzlePictureId);
    field(15, self.PuzzleUseStar);
    field(16, self.Star);
  }
};

// Has the same members as UserPostRegistResponseV2 but is a distinct type, so code that takes one
// does not accept the other without a template or a conversion.
struct UserPostRegistResponse final : IToClientPacketBase {
  int64_t PostIdx = 0;
  int64_t PostClientIdx = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.PostIdx);
    field(3, self.PostClientIdx);
  }
};

// Asks for all posts.
struct UserPostListRequest final : IToServerPacketUser {
  using Response = struct UserPostListResponse;
  static constexpr std::string_view PageName = "UserPostList.aspx";
};

struct UserPostListResponse final : IToClientPacketBase {
  // Holds whole UserPost records, and the request has no members for a range or a page, so the
  // answer is not split by anything the client asks for.
  std::vector<UserPost> UserPostList;

  static void Fields(auto& self, auto& field) { field(2, self.UserPostList); }
};

// Deletes a post.
struct UserPostDeleteRequest final : IToServerPacketUser {
  using Response = struct UserPostDeleteResponse;
  static constexpr std::string_view PageName = "UserPostDelete.aspx";

  NullableText PostId;

  static void Fields(auto& self, auto& field) { field(4, self.PostId); }
};

struct UserPostDeleteResponse final : IToClientPacketBase {
  // Only a number comes back, not the remaining posts, so a client that keeps its own list has to
  // remove the deleted one itself.
  int32_t PostCount = 0;

  static void Fields(auto& self, auto& field) { field(2, self.PostCount); }
};

// Collects the hearts that a post has gathered.
struct UserPostHeartAcquireRequest final : IToServerPacketUser {
  using Response = struct UserPostHeartAcquireResponse;
  static constexpr std::string_view PageName = "UserPostHeartAcquire.aspx";

  int32_t HeartAcquireCount = 0;
  DateTime LastHeartAcquireTime;
  int32_t Heart = 0;
  // Numbered 7 here but 4 in the posting and delete requests, so code that reads raw numbers
  // cannot look for the post id in one fixed place.
  NullableText PostId;

  static void Fields(auto& self, auto& field) {
    field(4, self.HeartAcquireCount);
    field(5, self.LastHeartAcquireTime);
    field(6, self.Heart);
    field(7, self.PostId);
  }
};

struct UserPostHeartAcquireResponse final : IToClientPacketBase {
  // A single figure with no post id, so the caller has to match it to the post through the
  // request.
  int32_t HaveHeartCount = 0;

  static void Fields(auto& self, auto& field) { field(2, self.HaveHeartCount); }
};

}  // namespace plumtail
