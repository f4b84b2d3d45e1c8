/*
 * Checks the feed's arithmetic and ordering on records alone, without opening a screen. The
 * fixture writes posts straight into the two containers that the functions read, one holding the
 * order and the other the records by id. The heart rule is tested apart from them, with numbers in
 * a table.
 */
#include "social/feed/posts.h"

#include "core/data/lookups.h"
#include "core/time_sys.h"
#include "social/feed/post_hearts.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

// Read {10, 60, 3} as limit 10, a heart per 60 s, and a third value that caps one offer at 3 + 1.
// So 600 s earn ten and offer 4, and with 9 collected only 1 is left. A third value of 0 or less
// lifts that cap, and an interval of 0 or less offers nothing. The last case earns 1e18, which
// must be capped before it is turned into an int32_t.
TEST(HeartRate, OffersWhatWasEarnedWithinTheCaps) {
  const struct {
    HeartRate rate;
    int32_t collected;
    double seconds;
    int32_t ready;
  } cases[] = {{{10, 60, 3}, 0, 59, 0},    {{10, 60, 3}, 0, 150, 2},  {{10, 60, 3}, 0, 600, 4},
               {{10, 60, 3}, 9, 240, 1},   {{10, 60, 3}, 12, 600, 0}, {{10, 60, 3}, 0, -600, 0},
               {{10, 0, 3}, 0, 600, 0},    {{10, -5, 3}, 0, -600, 0}, {{10, 60, 0}, 0, 6000, 10},
               {{10, 60, -1}, 3, 6000, 7}, {{10, 1e-9, 3}, 0, 1e9, 4}};
  for (const auto& [rate, collected, seconds, ready] : cases) {
    EXPECT_EQ(rate.Ready(collected, TimeSpan::FromSeconds(seconds)), ready)
        << rate.IntervalSec << " s a heart, limit " << rate.heartLimit << ", after " << seconds;
  }
}

class Posts : public CoreTest {
 protected:
  // Puts it at the end of the feed.
  SNSContentInfo& Add(const std::string& id, const std::string& picture = "1000_00_1",
                      const std::vector<std::string>& sprites = {}) {
    // Ids must be new: a repeated one would reuse the record but enter the order twice. Numbers
    // start at 1, as the size is taken after the id is appended.
    SNSContentInfo& post = main.ContentListDataInfo[id];
    main.ContentListData.push_back(id);
    post.PostID = id;
    post.PostNo = static_cast<int32_t>(main.ContentListData.size());
    post.PictureID = picture;
    for (const std::string& sprite : sprites) post.LayerInfo.push_back({.SpriteName = sprite});
    return post;
  }
};

TEST_F(Posts, ThePictureSortExchangesAndSoIsNotStable) {
  Add("A", "1001_01_1");
  Add("B", "1001_01_1");
  Add("C", "1000_00_1");
  Add("D", "2001_01_2");
  EXPECT_THAT(SortedPosts(Enums::SortType::New), ElementsAre("A", "B", "C", "D"));
  // C is exchanged with A, the first in the row, which throws A behind its equal B. A stable sort
  // would give C, A, B, D.
  EXPECT_THAT(SortedPosts(Enums::SortType::PictureID), ElementsAre("C", "B", "A", "D"));
}

TEST_F(Posts, TheCatSortGoesByTheFirstCatAndForgetsDeletedPosts) {
  Add("none", "1000_00_1", {"sky"});
  Add("ten", "1000_00_1", {"fence", "sit:10:110101", "sit:1:101101"});
  Add("two", "1000_00_1", {"sit:2:102102"});
  Add("two again", "1000_00_1", {"run:2:102101"});
  // "ten" counts by its first cat, 10, and not by the later 1. Ids compare as numbers, since as
  // text "10" would precede "2". Posts without a cat go last.
  EXPECT_THAT(SortedPosts(Enums::SortType::CatID), ElementsAre("two", "two again", "ten", "none"));
  main.RemoveContentData("two");
  EXPECT_THAT(SortedPosts(Enums::SortType::CatID), ElementsAre("two again", "ten", "none"));
}

TEST_F(Posts, NumbersStandThreeToALine) {
  for (const char* id : {"A", "B", "C", "D"}) Add(id);
  EXPECT_EQ(PostNumberList({"A", "B", "C", "D"}), "No.1, No.2, No.3\nNo.4");
  // The numbers belong to the posts and not to their places in the argument. A list of exactly
  // three ends without a line break.
  EXPECT_EQ(PostNumberList({"B", "C", "D"}), "No.2, No.3, No.4");
}

TEST_F(Posts, TheFirstTutorialNeitherWaitsForRepliesNorForHearts) {
  SetSetting("sns_reply_show_time", "5");
  SNSContentInfo& post = Add("A");
  // The first reference stays in use after this second insertion, so the container must not move
  // its records.
  SNSContentInfo& tutorial_post = Add("20190101000000100");
  post.ReplyList.replyList = tutorial_post.ReplyList.replyList = {100000112};
  post.UploadTime = post.UpdateHeartTime = tutorial_post.UploadTime = Now();
  EXPECT_TRUE(AreRepliesDue(post));
  EXPECT_EQ(OfferedHearts(post), 1);
  post.GetHeartCount = 1;
  post.UpdateHeartTime = Now().AddMinutes(-3);
  // During the tutorial a single heart is offered at once, and after it is collected three minutes
  // of waiting add none.
  EXPECT_EQ(OfferedHearts(post), 0);

  FinishTutorials();
  EXPECT_EQ(OfferedHearts(post), 3);
  EXPECT_TRUE(AreRepliesDue(tutorial_post));
  post.UploadTime = Now().AddMinutes(-5);
  // Exactly five minutes is still too early; the wait has to be exceeded, as the extra second
  // below shows.
  EXPECT_FALSE(AreRepliesDue(post));
  post.UploadTime = Now().AddMinutes(-5).AddSeconds(-1);
  EXPECT_TRUE(AreRepliesDue(post));
}

}  // namespace
}  // namespace plumtail
