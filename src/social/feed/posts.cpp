/*
 * Sorts and numbers the player's posts, decides when their replies may be seen, and deletes them
 * through the server. Posts are passed around as ids and looked up with FindPost when needed, so
 * the list in MainSystem stays the one source of what exists.
 */
#include "social/feed/posts.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "core/time_sys.h"
#include "net/calls/ajax_sns_content.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kPostNumber{"70"};
constexpr SettingId kReplyMinutes{"sns_reply_show_time"};
constexpr std::string_view kNormalPicture = "1";

struct KeyedPost {
  int32_t key;
  std::string id;
};

int32_t PictureKey(const SNSContentInfo& post) { return PictureOf(post).Int("idx"); }

// Takes the cat from the first layer whose sprite name has a number as its second piece: "a:12:b"
// gives 12. Names with no colon or no number there are skipped, and a post without a match gets
// the largest key, which sorts it to the end.
int32_t CatKey(const SNSContentInfo& post) {
  for (const PostLayer& layer : post.LayerInfo) {
    const std::string& name = layer.SpriteName;
    const std::vector<std::string> pieces = Split(name, ':');
    if (pieces.size() < 2) continue;
    if (const auto cat = TryParseInt(pieces[1])) return *cat;
  }
  return std::numeric_limits<int32_t>::max();
}

// It decides the order among posts of one picture, which no library sort would keep the same.
void ExchangeSort(std::vector<KeyedPost>& posts) {
  // Equal keys can change places: a, b and c with keys 2, 2 and 1 come out as c, b, a, since c
  // swaps with a across b. Replacing this with a stable sort would change the order players see.
  for (size_t i = 0; i < posts.size(); ++i) {
    for (size_t j = i + 1; j < posts.size(); ++j) {
      if (posts[j].key < posts[i].key) std::swap(posts[i], posts[j]);
    }
  }
}

}  // namespace

const Row& PictureOf(const SNSContentInfo& post) { return Db().DB_PictureByID[post.PictureID]; }

bool IsNormalPicture(const SNSContentInfo& post) {
  return PictureOf(post)["rare"] == kNormalPicture;
}

std::vector<std::string> SortedPosts(Enums::SortType sort) {
  std::vector<std::string> ids = MainSystem::Instance().ContentListData;
  // For New, the stored order is already the answer.
  if (sort == Enums::SortType::New) return ids;

  const bool by_picture = sort == Enums::SortType::PictureID;
  std::vector<KeyedPost> posts;
  for (const std::string& id : ids) {
    const SNSContentInfo& post = *FindPost(id);
    posts.push_back({by_picture ? PictureKey(post) : CatKey(post), id});
  }
  if (by_picture) {
    ExchangeSort(posts);
  } else {
    std::ranges::stable_sort(posts, {}, &KeyedPost::key);
  }
  // Writes the sorted ids over the unsorted ones; both lists have the same length, so no resize is
  // needed.
  std::ranges::transform(posts, ids.begin(), &KeyedPost::id);
  return ids;
}

std::string PostNumber(const SNSContentInfo& post) { return Text(kPostNumber, post.PostNo); }

std::string PostNumberList(const std::vector<std::string>& postIDs) {
  constexpr size_t kPerLine = 3;
  std::string list;
  for (size_t i = 0; i < postIDs.size(); ++i) {
    // The separator goes before each number but the first, so the text never ends in one. Four
    // posts give three numbers joined by commas, a line break, then the fourth.
    if (i > 0) list += i % kPerLine == 0 ? "\n" : ", ";
    list += PostNumber(*FindPost(postIDs[i]));
  }
  return list;
}

bool HaveRepliesCome(const SNSContentInfo& post) {
  if (post.ReplyList.replyList.empty()) return false;
  // The wait must be exceeded, not just reached, and it is skipped until the first tutorial is
  // complete.
  return !Tuto_Manager::Instance().isCompleteTutorialForNewGame ||
         (Now() - post.UploadTime).TotalMinutes() > SettingInt(kReplyMinutes);
}

bool AreRepliesDue(const SNSContentInfo& post) {
  return HaveRepliesCome(post) ||
         (!post.ReplyList.replyList.empty() &&
          std::ranges::count(Tuto_Manager::SNSContentIDTutorial1, post.PostID) > 0);
}

void MarkRepliesRead(SNSContentInfo& post) {
  post.ReplyList.isNew = false;
  // The read mark is saved under the bare post id as its key.
  Save::SaveBool(post.PostID, false);
}

void DeletePosts(std::vector<std::string> postIDs, Callback<> done) {
  // Runs again on every round, and this is what drops the post just deleted. The recursion
  // therefore relies on RemoveContentData making FindPost fail for that id; otherwise the same
  // post would be requested again.
  std::erase_if(postIDs, [](const std::string& id) { return !FindPost(id); });
  Ui().ShowLoading(!postIDs.empty());
  // The cover was taken down just above, so `done` may open a window or rebuild a page.
  if (postIDs.empty()) return Call(done);

  Ajax_SNS_Content::DeleteContent(postIDs.front(), [postIDs, done](bool ok) {
    if (!ok) return RestartClient();
    MainSystem::Instance().RemoveContentData(postIDs.front());
    DeletePosts(postIDs, done);
  });
}

}  // namespace plumtail
