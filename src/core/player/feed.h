#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schema/records.h"

// The feed's records. A post's id is the moment its picture was taken; see ToDateTime2String.
namespace plumtail {

// The post slots that every player starts with.
inline constexpr int32_t kBaseFeedSlots = 24;

struct SNS_Reply {
  // Not read yet. Also kept as a plain preference under the post's id.
  bool isNew = false;
  // Keys of DB_ReplyBySaveID, in the order shown.
  std::vector<int32_t> replyList;
};

// One post.
struct SNSContentInfo {
  int32_t idx = 0;     // The server's.
  int32_t PostNo = 0;  // Shown to the player. Not above 0 for a picture posted again.
  std::string PostID;
  std::string PictureID;
  DateTime UploadTime;
  DateTime UpdateHeartTime;  // When hearts were last collected.
  int32_t GetHeartCount = 0;
  bool Option_AutoDelete = false;    // The marks themselves are in AutoDelete.
  std::vector<PostLayer> LayerInfo;  // The front one first.
  SNS_Reply ReplyList;
};

// The id for a post made now: the first millisecond that no post has. The game's clock counts whole
// seconds, so two posts in a row may be made at the same time.
std::string NewPostId();

// Null for a post that the player does not have.
SNSContentInfo* FindPost(std::string_view postID);

// The ids of the posts marked for automatic deletion, in the order of marking. Saved.
struct AutoDelete {
  std::vector<std::string> ContentList;
};

bool IsMarkedForAutoDelete(std::string_view postID);
// Saves the marks when they change.
void MarkForAutoDelete(const std::string& postID, bool marked);

}  // namespace plumtail
