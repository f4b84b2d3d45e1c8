/*
 * Checks what the game derives from a player's progress: the feed, the picture collection,
 * conditions and rewards, and the step at which a tutorial resumes. It all hangs on the shared
 * `main` state, so the order of calls within a test matters, and later expectations build on
 * earlier changes. The condition checks read counts that other calls have raised, while
 * InitTutorial works out its steps afresh from rewards, posts and the current trip.
 */
#include "core/condition_manager.h"
#include "core/hooks.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

using ConditionManager::CheckCondition;
using ConditionManager::StringCondition;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ProgressTest = CoreTest;

UserPost Post(const std::string& id, int32_t number) {
  // The server's id is ten times the client's index, so that a mix-up of the two would show.
  return {
      .PostId = id, .PictureId = "1001011", .ServerPostId = number * 10, .PostClientIdx = number};
}

TEST_F(ProgressTest, TheFeedListsTheNewestFirstAndForgetsDeletedPosts) {
  // The ids are times down to the millisecond, so the greatest is the newest.
  const std::string a = "20300101000000001", b = "20300101000000002", c = "20300101000000003";
  // Marks b as new before the list is set, as SetPostList picks the flag up from the store.
  Save::SaveBool(b, true);
  main.SetPostList({Post(a, 1), Post(b, 1)});
  main.AddUploadedPost({.idx = 77, .PostID = c, .ReplyList = {.isNew = true}});
  EXPECT_THAT(main.ContentListData, ElementsAre(c, b, a));
  // Posts a and b share index 1: the lookup by index keeps the first, while the list holds both.
  EXPECT_EQ(main.ContentIDListByIdx.at(1), a);
  EXPECT_EQ(main.LastPostIDX, 77);
  EXPECT_EQ(main.ContentListDataInfo.at(a).PictureID, "1001_01_1");
  EXPECT_TRUE(main.ContentListDataInfo.at(b).ReplyList.isNew && Load::LoadBool(c));

  // A repeated id is refused without harm to the feed: the next lines still find b at position 1.
  EXPECT_THROW(main.SetPostList({Post(a, 1), Post(a, 2)}), FormatError);
  main.AutoDeleteContent.ContentList = {a, b};
  main.RemoveContentData(main.ContentListData[1]);
  // Loads the list again to prove that the removal of b was saved and not just made in memory.
  main.LoadAutoDeleteContent();
  EXPECT_THAT(main.AutoDeleteContent.ContentList, ElementsAre(a));
  EXPECT_EQ(main.TotalContentsCount, 2);
  EXPECT_FALSE(Load::LoadBool(b));

  main.User.SNSCount = 32;
  SetSetting("sns_list_add_count", "4");
  EXPECT_EQ(main.FeedExtensionStep(), 2);
  // An added count of 0 must give 0 and not lead to a division by it.
  SetSetting("sns_list_add_count", "0");
  EXPECT_EQ(main.FeedExtensionStep(), 0);
}

TEST_F(ProgressTest, AGroupIsMasteredOnceEveryVariantOfEveryKeyIsSeen) {
  // Group 1 has two pictures. 1_1 needs a cat from key x and one from key y, 1_2 only x. The layer
  // of 2_1 is no cat, and the key of 3_1 has no rows in pic_cat.
  ReplaceTable("picture",
               "id,type,group_id,rare,collection_book,reply_db\n1_1,normal,1,1,TRUE,reply\n"
               "1_2,normal,1,2,TRUE,reply\n2_1,normal,2,1,TRUE,reply\n3_1,normal,3,1,TRUE,reply\n");
  ReplaceTable("pic_layout",
               "id,pic_id,type_layer,key_layer\n1,1_1,cat,\"x, y\"\n2,1_2,cat,x\n3,2_1,pic,x\n"
               "4,3_1,cat,lost\n");
  ReplaceTable("pic_cat", "id,layer_key,cat_id,cid\n1,x,7,2\n2,y,12,0\n");
  // Has to come after the three tables are replaced, so that the picture data is built from them.
  Db().LoadPictureData();
  std::vector<std::string> dialogs;
  hooks::open_dialogue = [&](const std::string& text) { dialogs.push_back(text); };

  // The id 107102 stands for cat 7 with cid 2, and 112100 for cat 12 with cid 0. Picture 1_1 still
  // lacks the latter, which holds its whole group back.
  main.AddCollectedPicture({.PictureId = 11, .CatIdList = {107102}});
  main.AddCollectedPicture({.PictureId = 12, .CatIdList = {107102}});
  EXPECT_FALSE(main.PictureCollectionMasterGroupID("1"));
  // Nothing is left to see in 3_1, so it counts as mastered, but a dialog reports its broken row.
  EXPECT_TRUE(main.PictureCollectionMaster("1_2") && main.PictureCollectionMaster("3_1"));
  // Adding 1_1 again merges the new cat into the entry, so the collection keeps two pictures.
  main.AddCollectedPicture({.PictureId = 11, .CatIdList = {107102, 112100}});
  EXPECT_THAT(main.PictureCollection, ElementsAre("1_1", "1_2"));
  EXPECT_EQ(main.GetCollectionOpenCount(), 1);
  EXPECT_EQ(main.GetRarePictureCount(), 1);
  EXPECT_EQ(main.GetCollectionMasterCount(), 1);
  EXPECT_THAT(dialogs, ElementsAre("PictureCat data is broken. [3_1]"));
}

TEST_F(ProgressTest, AConditionHoldsForAnyOfItsIds) {
  // Two calls add up to 2 for cat 5, which is why the value 2 holds below and 3 does not.
  main.SetCatData(5, 1);
  main.SetCatData(5, 1);
  main.Counts = {.HideAndSeekCountMyCat = 2, .HideAndSeekCountFriendCat = 3};
  main.EventInven.SetEnable(4);
  // One matching id is enough, as with 5 in "3,5". An empty list passes a cat condition of 0 but
  // never cat_random, which needs a cat the player knows even at 100 percent. The event ignores
  // its value, find_cat_count adds up 2 + 3 = 5, and an unknown type such as weather does not
  // hold.
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {
      {"-", "", "", true},
      {"cat", "3,5", "2", true},
      {"cat", "3,5", "3", false},
      {"cat", "", "0", true},
      {"cat", ",plum", "1", false},
      {"cat_random", "", "100", false},
      {"cat_random", "3", "100", false},
      {"cat_random", "5", "100", true},
      {"random", "-", "0", false},
      {"event", "3,4", "0", true},
      {"item", "9999", "1", false},
      {"collection_count", "-", "0", true},
      {"find_cat_count", "-", "5", true},
      {"find_cat_count", "-", "6", false},
      {"weather", "-", "0", false}};
  for (const auto& [type, id, value, holds] : cases) {
    EXPECT_EQ(CheckCondition(type, id, value), holds) << type << " " << id << " " << value;
  }
  EXPECT_EQ(StringCondition("find_cat_count", "-", "9"), "Find hiding cats (5/9)");
  EXPECT_EQ(StringCondition("cat", "1", "3"), "Grow closer to Plum (0/3)");
  // A type without a text of its own gets this fixed one.
  EXPECT_EQ(StringCondition("item", "1", "3"), "Condition String is null");
}

TEST_F(ProgressTest, AFaultyConditionRowNamesTheCellThatFailed) {
  const auto row = [](const char* type, const char* id, const char* value) {
    return Row(
        "reward",
        {{"id", "7"}, {"condition_type", type}, {"condition_id", id}, {"condition_value", value}});
  };
  // The message has to name the column, so that whoever edits the table can find the faulty cell.
  const auto fails_in = [](auto call, const char* column) {
    EXPECT_THAT(call, ThrowsMessage<DataError>(HasSubstr(fmt::format("column \"{}\"", column))));
  };
  fails_in([&] { CheckCondition(row("cat", "3", "two")); }, "condition_value");
  fails_in([&] { CheckCondition(row("random", "-", "")); }, "condition_value");
  fails_in([&] { CheckCondition(row("item", "x", "1")); }, "condition_id");
  fails_in([&] { StringCondition(row("cat", "999", "1")); }, "condition_id");
  fails_in([&] { StringCondition(row("event", "", "0")); }, "condition_id");
  // Here the value is only written into the text and never read as a number, so "x" passes.
  EXPECT_EQ(StringCondition(row("picture_count", "-", "x")), "Take pictures (0/x)");
}

TEST_F(ProgressTest, AnAchievementWaitsUntilItIsTaken) {
  EXPECT_FALSE(ConditionManager::IsHaveAchievements());
  main.User.PictureTotalCount = 5;
  EXPECT_TRUE(ConditionManager::IsHaveAchievements());
  // Taking reward 1 clears the sign, so at five pictures no other achievement was waiting.
  main.SetCollectionReward("1");
  EXPECT_FALSE(ConditionManager::IsHaveAchievements());
}

TEST_F(ProgressTest, TheTutorialsResumeWhereThePlayerLeftThem) {
  Tuto_Manager& tutorial = Tuto_Manager::Instance();
  const auto open = [&](int32_t reward) { main.CollectionRewardList.SetEnable(reward); };
  const auto post = [&](const std::string& id, int32_t number) {
    main.AddUploadedPost({.PostNo = number, .PostID = id});
  };
  const auto acquire = [&] { ++main.User.PictureTotalCount; };
  const auto& first_posts = Tuto_Manager::SNSContentIDTutorial1;
  const auto& film_posts = Tuto_Manager::SNSContentIDTutorial2;
  using Steps = std::vector<std::pair<std::function<void()>, int>>;
  // Each action stays in force for the steps after it. The step is taken by reference because
  // InitTutorial rewrites it; a copy would keep the old number.
  const auto play = [&](const Steps& steps, const int& step) {
    for (const auto& [action, resumes_at] : steps) {
      action();
      tutorial.InitTutorial();
      EXPECT_EQ(step, resumes_at);
    }
  };

  // A post and the count of pictures are separate signs: the second post leaves the step at 18,
  // and only the count moves it to 19. Reward 1002 ends the tutorial without changing the number
  // 25.
  play({{[] {}, 1},
        {[&] { post(first_posts[0], 1); }, 2},
        {acquire, 3},
        {[&] { open(1000); }, 8},
        {[&] { main.TravelingData.TripID = "1"; }, 12},
        {[&] { open(1001); }, 14},
        {[&] { main.TravelingData.isCompleteNow = true; }, 18},
        {[&] { post(first_posts[1], 2); }, 18},
        {acquire, 19},
        {[&] { main.ContentListDataInfo.at(first_posts[1]).GetHeartCount = 1; }, 25},
        {[&] { open(1002); }, 25}},
       tutorial.tutorialStepForNewGame);
  EXPECT_TRUE(tutorial.isCompleteTutorialForNewGame);
  EXPECT_FALSE(tutorial.isTutorialForFilmeIng);

  // Goes on from the state that the first tutorial left, so it cannot run before it. The trip with
  // id 2 replaces the whole TravelingData, which also clears isCompleteNow; with the id alone
  // changed, the new trip would look finished from the start.
  play({{[&] { open(1003); }, 8},
        {[&] { main.TripPackage.Film2 = true; }, 10},
        {[&] { open(1004); }, 12},
        {[&] { open(1005); }, 13},
        {[&] { open(1006); }, 18},
        {[&] { main.TravelingData = {.TripID = "2"}; }, 20},
        {[&] { open(1007); }, 22},
        {[&] { main.TravelingData.isCompleteNow = true; }, 26},
        {[&] { post(film_posts[0], 3); }, 26},
        {acquire, 27},
        {[&] { post(film_posts[1], 4); }, 27},
        {acquire, 28}},
       tutorial.tutorialStepForFilm);
  EXPECT_TRUE(tutorial.isTutorialForFilmeIng);
}

TEST_F(ProgressTest, ANewAccountGetsItsOwnTutorials) {
  // Copied before FinishTutorials runs, so that the untouched list can be put back as a new
  // account would have it.
  const LinearDataStorageWithEnable none = main.CollectionRewardList;
  FinishTutorials();
  Tuto_Manager& tutorial = Tuto_Manager::Instance();
  EXPECT_TRUE(tutorial.AreTripTutorialsComplete());
  // Left over from the previous account: InitTutorial has to clear this flag as well as the
  // finished ones.
  tutorial.isTutorialForMyRoomIng = true;
  main.CollectionRewardList = none;
  tutorial.InitTutorial();
  EXPECT_FALSE(tutorial.isCompleteTutorialForFilm);
  EXPECT_FALSE(tutorial.isTutorialForMyRoomIng);
}

}  // namespace
}  // namespace plumtail
