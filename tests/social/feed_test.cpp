/*
 * Drives the home screen through a simulated player and checks the post feed and the windows
 * reached from it: collecting hearts, deleting, sharing, buying slots, the profile, stories and
 * followers. Tests arrange state directly in MainSystem, the tables or the save, then tap named
 * widgets and read back both the screen and that state. The order matters in many of them, because
 * a change made before the feed opens is met on opening, while one made afterwards tests whether
 * open windows keep up.
 */
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "core/time_sys.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "net/calls/ajax_sns_content.h"
#include "social/feed/post_hearts.h"
#include "social/feed/posts.h"
#include "social/feed/sns_manager.h"
#include "support/home_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The settled account's posts, by number. The last is a rare picture, and comes first in the feed.
const std::string kPost1 = "20190101000000100";
const std::string kPost2 = "20190101000000200";
const std::string kPost3 = "20190101000000300";
const std::string kPost4 = "20190101000000400";

class Feed : public HomeTest {
 protected:
  // No post has hearts ready, so a tap opens it.
  explicit Feed(std::string_view account = "settled") : HomeTest(account) {
    for (auto& [id, post] : main.ContentListDataInfo) post.UpdateHeartTime = Now();
  }

  // Taps the names in turn and waits only after the last one, until the loading cover has gone.
  // Steps that end in a restart use player.Tap for the final press, so that the next wait is for
  // the restart and not for the cover.
  void Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) player.Tap(name);
    player.Step();
    player.Until([] { return !Ui().isShowLoading(); }, "the cover to go");
    player.Step();
  }

  // The home scene's buttons rest for a moment after each press.
  void CloseAndReopen() {
    Tap({"Feed/ButtonClose"});
    player.Wait(1);
    Tap({"Button_SNS"});
  }

  // Raises the post's collected count to the maximum its own rate allows, so it has no more hearts
  // to give. Only the local copy changes.
  static void Spend(const std::string& id) {
    FindPost(id)->GetHeartCount = HeartRate::Of(*FindPost(id)).GetHeartMax;
  }

  // From now on the server refuses whatever is asked about the post.
  void LoseOnServer(const std::string& id) {
    // The deletion goes straight to the server call, so the local list still holds the post and
    // the game finds out only when it asks. The callback writes to a local by reference, so this
    // must not return before the callback has run.
    bool lost = false;
    Ajax_SNS_Content::DeleteContent(id, [&](bool ok) { lost = ok; });
    player.Until([&] { return lost; }, "the deletion");
  }

  void AwaitRestart() {
    player.Until([] { return Stage::Get().SceneName() == "Update"; }, "the restart");
  }

  // Replaces a cell of the game data.
  static void Edit(const Row& row, std::string_view column, std::string value) {
    // Casting const away is defined only while the row itself was not created const. The change is
    // made in place, so later readers of the same row see it.
    const_cast<Row&>(row).Set(column, std::move(value));
  }

  // Bound before the constructor's body runs, which the loop over the posts relies on.
  MainSystem& main = MainSystem::Instance();
  const Path share_file = Engine::Get().DataFolder() / "datas/PlumtailShareImage.jpg";
};

TEST_F(Feed, HeartsArriveWhileItIsOpenAndTheHomeBadgeFollows) {
  // Post 1 is spent before the feed opens, so it shows the maximum sign and gains no heart, while
  // the others earn one during the wait.
  Spend(kPost1);
  Tap({"Button_SNS"});
  player.Absent("HeartAllPanel");
  player.Expect(kPost1 + "/imageHeartMax");
  player.Wait(62);
  player.Expect(kPost2 + "/TextGetHeartCount", "1");
  player.Absent(kPost1 + "/ImageHeart");
  Tap({"Feed/ButtonClose"});
  player.Expect("badgeIcon");

  const int32_t hearts = main.User.Heart;
  Tap({"Button_SNS", "ButtonHeartAll"});
  // Three of the four posts had one heart each and post 1 was spent, hence 3. The sound is counted
  // to show that one collection plays it once, not once per post.
  EXPECT_EQ(main.User.Heart, hearts + 3);
  EXPECT_EQ(std::ranges::count(sounds, "get_heart"), 1);
  player.Absent("HeartAllPanel");
  player.Back();
  EXPECT_FALSE(Ui().isSNSScreen);
  player.Absent("badgeIcon");
}

TEST_F(Feed, ASortLeavesTheListWhereTheSortListPutIt) {
  Tap({"Button_SNS", "sortTypeButton"});
  // Looks the scroll view up afresh on each call, so the position read after the sort is that of
  // the list then on screen.
  const auto scrolled = [] {
    return FindInScene("scrollView")->Require<ScrollView>()->Position().y;
  };
  EXPECT_EQ(scrolled(), 1);
  Tap({"ButtonSort1"});
  player.Expect("sortTypeText", "@content_sort_1");
  EXPECT_EQ(scrolled(), 1);
}

TEST_F(Feed, ARefusedCollectionRestartsAndKeepsWhatCameBeforeIt) {
  LoseOnServer(kPost3);
  player.Skip(120);
  Tap({"Button_SNS"});
  player.Tap("ButtonHeartAll");
  AwaitRestart();
  // Collection runs in feed order, 4, 3, 2, 1. Post 4 keeps the 2 hearts earned over the skipped
  // 120, post 3 is refused, and post 2 stays at 0 because the run stops there.
  EXPECT_EQ(FindPost(kPost4)->GetHeartCount, 2);
  EXPECT_EQ(FindPost(kPost3)->GetHeartCount, 0);
  EXPECT_EQ(FindPost(kPost2)->GetHeartCount, 0);
}

TEST_F(Feed, ARefusedDeletionRestartsAndKeepsWhatCameAfterIt) {
  LoseOnServer(kPost3);
  Tap({"Button_SNS", "buttonDeleteAll", kPost4, kPost3, kPost2, "buttonRunDeleteAll"});
  player.Expect("TextDialogue", "@216");
  player.Tap("ButtonYes");
  AwaitRestart();
  // Post 4 was deleted before the refusal and stays deleted. Post 3 was refused and post 2, though
  // selected, was never reached, so both remain beside the unselected post 1.
  EXPECT_THAT(main.ContentListData, ElementsAre(kPost3, kPost2, kPost1));
}

TEST_F(Feed, DeletingEverythingLeavesOneEmptyPage) {
  Tap({"Button_SNS", "buttonDeleteAll", kPost1, "buttonRunDeleteAll"});
  EXPECT_EQ(player.TextOf("TextDialogue"), "No.1\n\n" + Text("191"));
  // Answering No keeps post 1 selected. Only the other three are tapped here, yet the feed ends up
  // empty.
  Tap({"ButtonNo", kPost2, kPost3, kPost4, "buttonRunDeleteAll", "ButtonYes"});
  player.Expect("textNoPosts");
  player.Expect("pageNumber", "1/1");
  player.Absent("buttonDeleteAll");
  Shot("feed-empty");
}

TEST_F(Feed, SpentPostsThatAreMarkedGoOrLoseTheirMark) {
  Tap({"Button_SNS", kPost1, "toggleAutoDelete", "ButtonClose"});
  Tap({kPost2, "toggleAutoDelete", "ButtonClose"});
  player.Expect(kPost1 + "/ImageDelete");
  // Both posts are marked but only post 1 is spent, so the question on reopening names No.1 alone.
  // A mark by itself deletes nothing.
  Spend(kPost1);
  CloseAndReopen();
  EXPECT_EQ(player.TextOf("TextDialogue"), "No.1\n\n" + Text("71"));
  Tap({"ButtonNo"});
  player.Absent(kPost1 + "/ImageDelete");
  // Loads the list again before comparing it, so that the lost mark is checked beyond the copy in
  // memory.
  main.LoadAutoDeleteContent();
  EXPECT_THAT(main.AutoDeleteContent.ContentList, ElementsAre(kPost2));
  Tap({kPost1});
  player.Expect("LikerMaxIcons");
  player.Absent("toggleAutoDelete");
  Tap({"ButtonClose"});

  Spend(kPost2);
  CloseAndReopen();
  Tap({"ButtonYes"});
  EXPECT_THAT(main.ContentListData, ElementsAre(kPost4, kPost3, kPost1));
  EXPECT_THAT(main.AutoDeleteContent.ContentList, IsEmpty());
}

TEST_F(Feed, DeletingFromTheViewClosesItAndLeavesTheNextQuestionOpen) {
  Tap({"Button_SNS", kPost4});
  // Marked and spent only after the feed has opened, so no question about post 1 was asked then.
  // It comes up after post 4 is deleted, and closing the view must not take that new dialogue with
  // it.
  MarkForAutoDelete(kPost1, true);
  Spend(kPost1);
  Tap({"ButtonDelete"});
  EXPECT_EQ(player.TextOf("TextDialogue"), Text("216") + Text("83"));
  Tap({"ButtonYes"});
  player.Absent("SNSContentViewPanel");
  player.Absent(kPost4);
  player.Expect("TextDialogue", "@71");
}

TEST_F(Feed, TheViewOutlivesItsTile) {
  Tap({"Button_SNS", kPost2});
  // Rebuilds the tiles while the view is open. What is then done in the view must reach post 2's
  // new tile, which loses its heart and gains the delete mark.
  FindInScene<SNS_Manager>()->InitSNSPanel();
  player.Skip(180);
  player.Until("TextHeartCount", "3");
  Shot("feed-post-hearts");
  Tap({"ContentHeartIcon", "toggleAutoDelete"});
  player.Expect("LikerCount", "3");
  player.Absent("ContentHeartIcon");
  player.Absent(kPost2 + "/ImageHeart");
  player.Expect(kPost2 + "/ImageDelete");
}

TEST_F(Feed, TheTutorialsTagFindsTheCloseButtonInFront) {
  Tap({"Button_SNS", kPost2});
  // The feed and the view on top of it both have a ButtonClose. The tag must lead to the one in
  // front, and back to the feed's once the view is closed.
  EXPECT_EQ(FindTagged("TutorialTarget"), FindInScene("SNSContentViewPanel")->Find("ButtonClose"));
  Ui().CloseWindowStep(true);
  EXPECT_EQ(FindTagged("TutorialTarget"), FindInScene("Feed")->Find("ButtonClose"));
}

TEST_F(Feed, RepliesStayUnreadUntilTheyHaveShown) {
  SNSContentInfo& post = *FindPost(kPost3);
  post.UploadTime = Now();
  post.ReplyList = {true, {7, 100000112}};  // The first is not in the table.
  // The unread flag is saved under the post's own id. Opening the post while it is too new to show
  // replies must leave the flag true.
  Save::SaveBool(kPost3, true);
  Tap({"Button_SNS"});
  player.Absent("imageNewReply");
  Tap({kPost3});
  player.Expect("textNoReplies");
  EXPECT_TRUE(Load::LoadBool(kPost3));

  Tap({"ButtonClose"});
  // At two minutes old the post shows its reply. The unknown id 7 is passed over, and viewing the
  // post clears both the mark and the saved flag.
  post.UploadTime = Now().AddMinutes(-2);
  CloseAndReopen();
  player.Expect(kPost3 + "/imageNewReply");
  Shot("feed-new-reply");
  Tap({kPost3});
  player.Expect("Text_Reply", "Biscuit");
  player.Absent("imageNewReply");
  EXPECT_FALSE(Load::LoadBool(kPost3));
}

TEST_F(Feed, TheFirstTutorialsPostIsMarkedInItsTimeButShowsItsRepliesAtOnce) {
  SNSContentInfo& post = *FindPost(kPost1);
  // Just as new as post 3 in the test above, which showed no replies at that age. Here the tile
  // has no mark yet, but the opened post already shows the reply.
  post.UploadTime = Now();
  post.ReplyList = {true, {100000112}};
  Tap({"Button_SNS"});
  player.Absent(kPost1 + "/imageNewReply");
  Tap({kPost1});
  player.Expect("Text_Reply", "Biscuit");
}

TEST_F(Feed, ARepostOfAnUnknownKindOpensAndShares) {
  FindPost(kPost2)->PostNo = -3;
  Edit(PictureOf(*FindPost(kPost2)), "rare", "9");
  Tap({"Button_SNS", kPost2});
  player.Expect("pictureIDX", "@209");
  player.Absent("typeIcon");
  Tap({"ButtonShare"});
  player.Until("ShareSheet");
}

TEST_F(Feed, APostAndTheProfileLeadToTheAlbums) {
  FindPost(kPost3)->PictureID = Db().DB_ExtentPictureList.at(0);
  // Closes the window by its full path, because the post or profile beneath has a ButtonClose of
  // its own.
  const auto visit = [this](const std::string& button, const std::string& window) {
    Tap({button, window + "/ButtonClose"});
  };
  Tap({"Button_SNS", kPost4});
  visit("ButtonFullScreen", "FullScreenPicture");
  visit("buttonCollection", "CollectionPictureDetail");
  Tap({"ButtonClose", kPost3});
  visit("buttonCollection", "CollectionPictureExtentionDetail");
  Tap({"ButtonClose", "ButtonMyInfo"});
  visit("ButtonCollection", "CollectionPicture");
  visit("ButtonCollectionSpecial", "CollectionPictureExtention");
}

TEST_F(Feed, SharingWritesAJpegAndLocksTheBackKeyMeanwhile) {
  Tap({"Button_SNS", kPost4, "ButtonShare"});
  // Tap returns while the share is still under way, so the lock and the card can be seen here.
  // Both must be gone once the share sheet is up.
  EXPECT_TRUE(Ui().isLockBackKey);
  EXPECT_EQ(FindInScene("pictureFrame")->Require<Box>()->Fill(), Layouts::Get().ThemeColor("star"));
  Shot("feed-share-card");
  player.Until("ShareSheet");
  player.Absent("ShareSNSPanel");
  EXPECT_FALSE(Ui().isLockBackKey);

  const std::string jpeg = ReadFile(share_file).value();
  // A JPEG stream starts with the bytes FF D8. Decoding then shows that the rest of the file is
  // readable too.
  EXPECT_TRUE(jpeg.starts_with("\xff\xd8"));
  EXPECT_TRUE(Bitmap::Decode(jpeg));
}

TEST_F(Feed, AShareThatCannotBeWrittenIsSkipped) {
  // Turns the share file's own path into a directory that is not empty, so no file can be written
  // there. The back key must still be unlocked afterwards.
  std::filesystem::create_directories(share_file / "in the way");
  Tap({"Button_SNS", kPost4, "ButtonShare"});
  player.Wait(1);
  player.Absent("ShareSNSPanel");
  player.Absent("ShareSheet");
  EXPECT_FALSE(Ui().isLockBackKey);
}

TEST_F(Feed, SideWindowsReopenItOnlyWhenTheyAreClosed) {
  Tap({"Button_MyInfo", "ButtonClose"});
  EXPECT_FALSE(Ui().isSNSScreen);

  for (const char* button : {"ButtonFollower", "ButtonMyInfo"}) {
    player.Wait(1);
    Tap({"Button_SNS", button});
    EXPECT_FALSE(Ui().isSNSScreen);
    player.Back();
    EXPECT_TRUE(Ui().isSNSScreen);

    Tap({button});
    // Here the side window goes away with its scene instead of being closed by the player, and
    // that must not bring the feed back.
    main.LoadScene("SNS_Sub");
    player.Step();
    EXPECT_FALSE(Ui().isSNSScreen);
    EXPECT_FALSE(Ui().isShowLoading());
    main.LoadScene("Game");
  }
}

// Seventeen pages of posts.
class FullFeed : public Feed {
 protected:
  FullFeed() : Feed("collector") {}
};

TEST_F(FullFeed, ASideWindowBringsItBackAtItsFirstPage) {
  for (const char* button : {"ButtonFollower", "ButtonMyInfo"}) {
    Tap({"Button_SNS", "ButtonNextPage"});
    player.Expect("pageNumber", "2/17");
    Tap({button});
    player.Back();
    // Waits instead of checking at once, since the feed may take a few steps to return. It comes
    // back at page 1 although it was left at page 2.
    player.Until("pageNumber", "1/17");
    Tap({"Feed/ButtonClose"});
    player.Wait(1);
  }
}

TEST_F(Feed, SlotsCostHeartsThenStarsAndThenRunOut) {
  const UserData before = main.User;
  Tap({"Button_SNS"});
  while (main.CanExtendFeed()) Tap({"ButtonContentCount", "buttonUpgrade", "ButtonOk"});
  player.Expect("ContentsCount", "4/216");
  // The first three extensions cost 450 hearts in all and the next five 175 cash, which takes the
  // account from 24 slots to 216.
  EXPECT_EQ(before.Heart - main.User.Heart, 100 + 150 + 200);
  EXPECT_EQ(before.Cash - main.User.Cash, 25 + 30 + 35 + 40 + 45);
  Tap({"ButtonContentCount"});
  player.Expect("textDescript", "@158");
  player.Absent("buttonUpgrade");
}

TEST_F(Feed, SlotsThatCannotBePaidOfferTheStore) {
  Tap({"Button_SNS", "ButtonContentCount"});
  // One heart short of the first price of 100. The refused purchase must leave the slot count at
  // 24, and the same offer must work once there are hearts enough.
  main.User.Heart = 99;
  Tap({"buttonUpgrade"});
  player.Expect("TextDialogue", "@12");
  Tap({"ButtonYes"});
  player.Expect("Tab_heart/Check");
  EXPECT_EQ(main.User.SNSCount, 24);

  // The offer has waited beneath the store.
  Tap({"StorePanel/ButtonClose"});
  main.User.Heart = 5000;
  Tap({"buttonUpgrade", "ButtonOk"});
  EXPECT_GT(main.User.SNSCount, 24);
}

TEST_F(Feed, ANicknameIsCheckedBeforeItIsSent) {
  Tap({"Button_MyInfo"});
  const auto rename = [this](const char* nickname) {
    Tap({"ButtonNickname", "inputTextBox"});
    player.Type(nickname);
    Tap({"ButtonOk"});
  };
  // The second name has a space and, at 14 characters, is also too long, so its complaint shows
  // that the space is checked before the length. Eleven letters are refused and the ten of
  // "Whiskerton" pass.
  for (const auto& [nickname, complaint] :
       {std::pair{"", "@53"}, {"Sir Whiskerton", "@54"}, {"Whiskertons", "@55"}}) {
    rename(nickname);
    player.Expect("TextDialogue", complaint);
    Tap({"ButtonOk"});
  }
  EXPECT_EQ(main.User.NickName, "Plum");
  rename("Whiskerton");
  player.Expect("myName", "Whiskerton");
}

TEST_F(Feed, TheProfileShowsTheTownFrameJustChosen) {
  main.SetCollectionReward("3");
  Tap({"Button_MyInfo", "ButtonTownFrame", "FrameSlot2", "TownFrameListPanel/ButtonClose"});
  player.Expect("townFrameName", "Spring picnic");
}

TEST_F(Feed, ASeenStoryPlaysAgainWithoutItsRewardAndReturnsToTheList) {
  // Gives story 2 a reward of 7 hearts, so that a replay which paid it out would show in the heart
  // count.
  Edit(Db().DB_EventByID["2"], "reward_item_id", "heart");
  Edit(Db().DB_EventByID["2"], "reward_item_count", "7");
  main.EventInven.SetEnable(2);
  const int hearts = main.User.Heart;

  Tap({"Button_SNS", "ButtonMyInfo", "ButtonEventList", "listGrid/2"});
  player.Until("NextButton");
  player.Expect("replayBackground");
  Shot("feed-story-replay");
  player.Back();
  player.Tap("SkipButton");
  player.Wait(1);
  player.Absent("NovelScene");
  player.Absent("TextDialogue");
  EXPECT_EQ(main.User.Heart, hearts);

  Tap({"SNSEventListPanel/ButtonClose"});
  player.Back();
  player.Until("ButtonMyInfo");
}

TEST_F(Feed, UnseenStoriesAreLockedOrLeftOut) {
  const Rows& stories = Db().DB_EventListByCatID["1"];
  Edit(stories.at(0), "list_type", "hide");
  Edit(stories.at(1), "list_type", "hide");
  Edit(stories.at(2), "is_replay", "False");
  Edit(Db().DB_EventByID["11"], "how_to_open", "-");
  // Only story 2 counts as seen, so it is listed in spite of "hide". Story 1 is hidden and story 3
  // cannot be replayed, so both are left out, while 11 is listed with a lock and its "-" gives no
  // dialogue when tapped.
  main.EventInven.SetEnable(2);

  Tap({"Button_MyInfo", "ButtonEventList", "11/Lock"});
  player.Absent("TextDialogue");
  player.Absent("listGrid/1");
  player.Expect("listGrid/2");
  player.Absent("2/Lock");
  player.Absent("listGrid/3");
  Shot("feed-stories-mixed");

  main.isMode = Enums::GameMode::T;
  main.isAllContents = true;
  Tap({"ButtonClose", "ButtonEventList"});
  player.Expect("listGrid/1");
  player.Absent("Lock");
}

TEST_F(Feed, ABuildWithEveryCatListsThemAllButCountsNoFollower) {
  main.CatsData.EnCount = {{"1", 3}, {"2", 1}};
  Ui().OpenSNSFollower();
  player.Expect("textSubtitle", Text("84", 1));
  Ui().CloseWindowStep(true);

  main.isMode = Enums::GameMode::T;
  main.isAllContents = true;
  Ui().OpenSNSFollower();
  // Of the two cats with counts, one was a follower before. With all contents on, none is counted,
  // though the list grows beyond those two.
  player.Expect("textSubtitle", Text("84", 0));
  EXPECT_GT(
      FindInScene("SNSFollowerPanel")->Find<ScrollView>("listGrid")->Content().Children().size(),
      2u);
}

TEST_F(Feed, TheSideSceneIsBackedByTheLastScreenshotOfTheGame) {
  const auto background = [] { return Stage::Get().Root().Find<Image>("BackgroundImage"); };
  main.LoadScene("SNS_Sub");
  player.UntilScene("SNS_Sub");
  player.Step();
  EXPECT_FALSE(background()->GetSprite());

  main.GameScreenShot = Bitmap(64, 36);
  main.LoadScene("SNS_Sub");
  // SNS_Sub is already the current scene, so waiting for its name would end at once. The image is
  // looked up on each try and tested for null first, as it may be missing while the scene is
  // replaced.
  player.Until([&] { return background() && background()->GetSprite(); }, "the backdrop");
  EXPECT_EQ(background()->GetSprite()->Size(), Vec2(64, 36));
}

}  // namespace
}  // namespace plumtail
