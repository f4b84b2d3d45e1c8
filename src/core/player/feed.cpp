/*
 * Keeps the player's posts in step across several containers of MainSystem: the records by post
 * id, the display order, and the ids marked for automatic deletion. SetPostList rebuilds the
 * records and the order from the server's list, while AddUploadedPost and RemoveContentData change
 * one post at a time. Both lists of ids refer to posts by id alone, so a removal has to visit each
 * of them. The unread flag of a post's replies lives in the plain preferences under the post's id.
 */
#include "core/player/feed.h"

#include <algorithm>

#include "core/data/lookups.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "core/time_sys.h"

namespace plumtail {
namespace {

constexpr SettingId kSlotsPerStep{"sns_list_add_count"};
constexpr SettingId kMostSteps{"sns_list_extansion_count_v2"};

// The upload time is read back out of the post id. The unread flag comes from the local
// preferences, where AddUploadedPost stores it, and not from the server's record.
SNSContentInfo FromServer(const UserPost& post) {
  return {.idx = static_cast<int32_t>(post.ServerPostId),
          .PostNo = post.PostClientIdx,
          .PostID = post.PostId,
          .PictureID = Db().DB_PictureBySaveID[post.PictureId]["id"],
          .UploadTime = ToString2DateTime(post.PostId),
          .UpdateHeartTime = post.LastHeartAcquireTime,
          .GetHeartCount = post.HeartAcuqireCount,
          .LayerInfo = post.PostLayerList,
          .ReplyList = {Load::LoadBool(post.PostId), post.ReplyList}};
}

}  // namespace

std::string NewPostId() {
  // Steps forward from the present until an id is free: if the posts for this second and for 1 ms
  // after it exist, the new id is 2 ms after it.
  DateTime time = Now();
  while (FindPost(ToDateTime2String(time))) time = time.AddMilliseconds(1);
  return ToDateTime2String(time);
}

SNSContentInfo* FindPost(std::string_view postID) {
  auto& posts = MainSystem::Instance().ContentListDataInfo;
  const auto found = posts.find(postID);
  return found == posts.end() ? nullptr : &found->second;
}

bool IsMarkedForAutoDelete(std::string_view postID) {
  return std::ranges::count(MainSystem::Instance().AutoDeleteContent.ContentList, postID) > 0;
}

void MarkForAutoDelete(const std::string& postID, bool marked) {
  if (marked == IsMarkedForAutoDelete(postID)) return;
  MainSystem& game = MainSystem::Instance();
  if (marked) {
    game.AutoDeleteContent.ContentList.push_back(postID);
  } else {
    std::erase(game.AutoDeleteContent.ContentList, postID);
  }
  game.SaveAutoDeleteContent();
}

void MainSystem::SetPostList(const std::vector<UserPost>& posts) {
  // Built aside first, so that a post listed twice throws before the present feed has been
  // touched.
  decltype(ContentListDataInfo) by_id;
  for (const UserPost& post : posts) {
    if (!by_id.emplace(post.PostId, FromServer(post)).second) {
      throw FormatError("the post " + post.PostId + " is listed twice");
    }
  }

  ContentListDataInfo = std::move(by_id);
  ContentListData.clear();
  ContentIDListByIdx.clear();
  TotalContentsCount = 0;
  for (const UserPost& post : posts) {
    // Each insertion goes to the front, so the display order is the reverse of the server's: posts
    // A, B, C are shown as C, B, A, and LastPostIDX ends as C's.
    InsertSNSContentList(post.PostId);
    ContentIDListByIdx.emplace(post.PostClientIdx, post.PostId);
    LastPostIDX = static_cast<int32_t>(post.ServerPostId);
  }
}

void MainSystem::AddUploadedPost(SNSContentInfo post) {
  // Copied before the post is moved into the map, because the id is still needed after that.
  const std::string id = post.PostID;
  post.UploadTime = post.UpdateHeartTime = Now();
  LastPostIDX = post.idx;
  Save::SaveBool(id, post.ReplyList.isNew);
  // An id that is already known only has its record replaced. It is not inserted again, so the
  // post keeps its place and the total stays right.
  if (ContentListDataInfo.insert_or_assign(id, std::move(post)).second) InsertSNSContentList(id);
}

void MainSystem::InsertSNSContentList(const std::string& postID) {
  ContentListData.insert(ContentListData.begin(), postID);
  TotalContentsCount = static_cast<int32_t>(ContentListData.size());
}

void MainSystem::DeleteContentList(std::string_view postID) {
  const auto found = std::ranges::find(ContentListData, postID);
  if (found != ContentListData.end()) ContentListData.erase(found);
  TotalContentsCount = static_cast<int32_t>(ContentListData.size());
}

// The id is taken by value, so it stays valid even if the caller passes a string held by one of
// the containers erased from here.
void MainSystem::RemoveContentData(std::string postID) {
  ContentListDataInfo.erase(postID);
  DeleteContentList(postID);
  Save::Delete(postID);
  if (std::erase(AutoDeleteContent.ContentList, postID) > 0) SaveAutoDeleteContent();
}

int32_t MainSystem::FeedExtensionStep() const {
  const int32_t slots_per_step = SettingInt(kSlotsPerStep);
  // With 24 base slots and, say, 6 slots for each step, a player with 36 slots is at step 2. A
  // step size of zero would divide by zero, so it counts as no extension.
  return slots_per_step == 0 ? 0 : (User.SNSCount - kBaseFeedSlots) / slots_per_step;
}

bool MainSystem::CanExtendFeed() const { return FeedExtensionStep() < SettingInt(kMostSteps); }

}  // namespace plumtail
