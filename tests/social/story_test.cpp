/*
 * Plays event stories and the guided tutorials through their real screens, including broken data,
 * refusals and restarts. Stories report their end through a callback that the fixture counts,
 * which shows both a missing end and a doubled one. Tutorials run on an overlay above the game and
 * are tapped through until it disappears. Two tests check the texts themselves, their fallback
 * between tables and whether they fit their boxes.
 */
#include "base/languages.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/player/room_item.h"
#include "core/player/tuto_manager.h"
#include "engine/engine.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/label.h"
#include "social/story/story_pages.h"
#include "social/story/tutorial_overlay.h"
#include "support/collecting_test.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

using testing::HasSubstr;

// Opens with a title page, and gives five stars.
constexpr char kTailEvent[] = "11";
// Is told at a table, and gives an item.
constexpr char kBunEvent[] = "12";

class StoryTest : public CollectingTest {
 protected:
  // A replay is also opened with the banner flag, so the banner is expected after it. The callback
  // refers to the fixture, whose count goes on through a restart of the client.
  void Open(const std::string& event, bool is_replay = false) {
    Ui().OpenNovel(event, /*isAdBanner=*/is_replay, is_replay, /*isSkip=*/true, [this] { ++ends; });
  }
  // The count covers the whole test and not the last story alone: a second story in the same test
  // is checked with 2. The two flags must be cleared as well, or the game would go on behaving as
  // if a story were running.
  void ExpectOver(int times = 1) {
    player.Until([&] { return !player.Sees("NovelScene"); }, "the story's end", 2);
    EXPECT_EQ(ends, times);
    EXPECT_FALSE(main.isNowRunEvent);
    EXPECT_FALSE(Ui().isInterfaceOnScreen());
  }

  int ends = 0;
};

TEST_F(StoryTest, APageIsTypedOnceItHasArrivedAndATapAnywhereFinishesButDoesNotTurnIt) {
  Open(kTailEvent);
  player.Until("novelTitle");
  // The title is visible before any words: typing begins only after the page has come to rest.
  player.Absent("textMessage");
  player.Until("textMessage");
  player.Wait(0.1);
  const std::string begun = player.TextOf("textMessage");
  player.Absent("NextButton");
  // A point away from the buttons. Longer text than a moment ago shows that the tap was taken by
  // the typing.
  player.Tap(Vec2(-250, 400));
  EXPECT_GT(player.TextOf("textMessage").size(), begun.size());
  player.Back();
  player.Until("NextButton");
  // The same tap with the typing done must leave the page alone; only NextButton turns it.
  player.Tap(Vec2(-250, 400));
  player.Wait(0.5);
  player.Expect("novelTitle");

  player.Tap("NextButton");
  player.Absent("novelTitle");
  // The second page is told in the message box under the player's own name, and only the third
  // uses the talk box.
  player.Absent("textTalk");
  player.Until("NextButton");
  player.Expect("textName", main.User.NickName);
  player.Tap("NextButton");
  player.Expect("textTalk");
  // A story is not one of the interface's windows, so closing windows does not concern it.
  EXPECT_TRUE(Ui().OpenWindows().empty());
}

TEST_F(StoryTest, OnlyTheFirstViewGivesTheRewardEvenWhenSkipped) {
  const int stars = main.User.Cash;
  Open(kTailEvent);
  player.Tap("SkipButton");
  Dismiss("x5");
  ExpectOver();
  player.Expect("UserCashCount", std::to_string(stars + 5));

  // The restart makes the replay rely on what was stored, so the reward cannot be withheld merely
  // by a flag in memory.
  RestartClient();
  player.GoHome();
  Open(kTailEvent, /*is_replay=*/true);
  player.Expect("replayBackground");
  player.TapWhile("NovelScene", "NextButton");
  ExpectOver(2);
  player.Until([] { return bool(FindInScene("AdBanner")); }, "the banner");
  EXPECT_EQ(main.User.Cash, stars + 5);
}

TEST_F(StoryTest, AStoryAtTheTableGivesItsItem) {
  const int owned = main.ItemCount(5);
  Open(kBunEvent);
  player.Tap("NextButton");
  player.Until("NextButton");
  player.Expect("imageTable");
  // A negative x scale mirrors the figure.
  EXPECT_LT(FindInScene("imageCat")->scale.x, 0);
  Shot("story-table");
  // ButtonOk is in the pattern because the item's popup appears before the story scene has gone.
  player.TapWhile("NovelScene", "NextButton|ButtonOk");
  ExpectOver();
  EXPECT_EQ(main.ItemCount(5), owned + 1);
}

TEST_F(StoryTest, AnEventWithoutARewardIsOpenedInSilence) {
  // A "-" stands for no reward. The story then ends without a popup, but the event must still be
  // recorded as opened.
  Db().DB_EventByID.Entry(kTailEvent).Set("reward_item_id", "-");
  Open(kTailEvent);
  player.Tap("SkipButton");
  ExpectOver();
  EXPECT_TRUE(main.EventInven.IsEnable(11));
}

TEST_F(StoryTest, ARefusedOrEmptyStoryLeavesItsEventUnopened) {
  // Result 1 refuses the request that ends the story. The callback must run all the same, or
  // whoever opened the story would wait for ever.
  Scripted().AnswerResult(1);
  Open(kTailEvent);
  player.Tap("SkipButton");
  ExpectOver();

  // A story without pages and an unknown event both end by themselves, with no tap. Neither asks
  // the server, so the single post counted at the end is the refused one.
  Db().DB_EventByID.Entry(kTailEvent).Set("novel_key", "unwritten");
  Open(kTailEvent);
  ExpectOver(2);
  Open("999");
  ExpectOver(3);
  EXPECT_FALSE(main.EventInven.IsEnable(11));
  EXPECT_EQ(Scripted().Posts().size(), 1u);
}

TEST_F(StoryTest, AFigureThatDoesNotLoadIsLeftOut) {
  // The damaged file must be in place before the story opens and loads its figures. Only the
  // skeleton is lost; the words still appear.
  WriteFile(Engine::Get().DataFolder() / "novel_cats.vireo3d", "damaged");
  Ui().OpenNovel("tutorial_novel", "step2", /*isAdBanner=*/false, [this] { ++ends; });
  player.Until("textTalk", "It works!");
  player.Absent("SkipButton");
  EXPECT_FALSE(FindInScene("imageCat")->Require<SkeletonView>()->GetSkeleton());
  player.TapWhile("NovelScene", "NextButton");
  ExpectOver();
}

TEST_F(StoryTest, ARestartInTheMiddleLeavesNoStoryRunning) {
  Open(kTailEvent);
  player.Until("NextButton");
  RestartClient();
  player.GoHome();
  // Zero ends: the restart drops the story without calling back, and the running flags must be
  // cleared even so.
  ExpectOver(0);
}

TEST_F(StoryTest, ALanguageWithoutThePagesGetsTheBaseTables) {
  // Looks the rows up anew at each call, so the second call sees the cleared table. The first
  // result also proves that the stored line break has become a real one.
  const auto words = [] {
    return PageWords(RowsInLanguage("tutorial", "step", "step9").at(0), "text");
  };
  EXPECT_THAT(words(), HasSubstr("replies!\nCats"));
  Tables().GetDB("tutorial_English")->Clear();
  EXPECT_EQ(words(), Tables().GetDataRow("tutorial", "step9_1").Lines("text"));
}

TEST_F(StoryTest, EveryPageFitsItsBoxInEveryLanguage) {
  const Ref<Node> story = Instantiate("NovelScene");
  for (const std::string_view language : kLanguages) {
    // The language has to be set before the rows are fetched, as they are translated on reading.
    main.SetLang(language);
    for (const char* table : {"novel1", "tutorial_novel", "tutorial"}) {
      for (const Row& page : TranslatedRows(table)) {
        Ref<Node> box = Named("textDialogue");
        // Tables without a "spine_skin" column hold tutorial dialogues and use the overlay's box.
        // In the stories, "-" marks a page without a speaker, which goes to the wider message box,
        // and any other value goes to the talk box.
        if (page.Has("spine_skin")) {
          box = story->Find(page["spine_skin"] == "-" ? "textMessage" : "textTalk");
        }
        box->Require<Label>()->SetText(PageWords(page, "text"));
        EXPECT_FALSE(box->Require<Label>()->Overflows()) << language << ": " << page["text"];
      }
    }
  }
}

class TutorialTest : public CollectingTest {
 protected:
  TutorialTest() : CollectingTest("roomless") {}

  static TutorialOverlay& Overlay() {
    Named("tutorialPanel")->SetActive(true);
    return *FindInScene<TutorialOverlay>();
  }
  // Taps whichever of the four is on the screen until the tutorial panel is gone, so it also
  // passes focus rings and reward popups.
  void PlayOn() {
    player.TapWhile("tutorialPanel", "NextButton|buttonNextDialogue|focusIcon|ButtonOk");
  }

  Tuto_Manager& progress = Tuto_Manager::Instance();
};

TEST_F(TutorialTest, TheFocusTakesOneTapOnceItHasGrownAndPassesNoneOn) {
  int taps = 0;
  Overlay().ShowFocus(Named("Button_Trip"), [&] { ++taps; });
  const Vec2 button = Named("Button_Trip")->WorldCenter();
  // After 0.3 s the focus is still growing and refuses the tap; after 0.6 s it accepts one. The
  // tap on the other button is swallowed, and the repeated tap finds the focus used up, so the
  // count stays at 1.
  player.Wait(0.3);
  player.Tap(button);
  EXPECT_EQ(taps, 0);
  player.Wait(0.3);
  player.Tap(Named("Button_SNS")->WorldCenter());
  player.Tap(button);
  player.Tap(button);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(TutorialTest, ATapFinishesTheTypingAndTheNextTurnsThePage) {
  int ends = 0;
  Overlay().TutorialDialogue("step9", [&] { ++ends; });
  // The first tap completes the typed page and the second turns it, so one tap can never skip
  // words that were not shown.
  player.Tap("buttonNextDialogue");
  player.Expect("textDialogue", "our followers.");
  player.Tap("buttonNextDialogue");
  player.Until("textDialogue", "close the feed.");
  // The later ones land while the box closes.
  for (int i = 0; i < 3; ++i) player.Tap(Vec2(0));
  player.Wait(1);
  EXPECT_EQ(ends, 1);
  player.Absent("dialoguePosition");
}

TEST_F(TutorialTest, MissingTargetsWordsAndRewardTypesDoNotStopIt) {
  // Both tables are cleared because the English one falls back on the base table.
  for (const char* table : {"tutorial", "tutorial_English"}) Tables().GetDB(table)->Clear();
  Set("tuto3_reward_type", "moonbeam");
  player.Tap("buttonMyRoom");
  // Renamed after the room has opened, so the tutorial looks for targets that are no longer found
  // by name. It must log them and go on to its end.
  Named("MyRoomTutorialButton1")->name = Named("MyRoomTutorialButton4")->name = "Renamed";
  PlayOn();
  EXPECT_TRUE(progress.isCompleteTutorialForMyRoom);
  EXPECT_TRUE(WasLogged("lacks the dialogue \"myroom2\""));
  EXPECT_TRUE(WasLogged("lacks the target \"MyRoomTutorialButton4\""));
}

TEST_F(TutorialTest, ARewardsCountFollowsItsNameWithNoSpace) {
  player.Tap("buttonMyRoom");
  player.Until(
      [&] {
        // Looked for before any tap: ButtonOk would dismiss the very popup that is wanted. One tap
        // per round lets the screen change before the next choice.
        if (player.Sees("SystemUI_ResultItem")) return true;
        for (const char* name : {"NextButton", "buttonNextDialogue", "focusIcon", "ButtonOk"}) {
          if (player.Sees(name)) {
            player.Tap(name);
            break;
          }
        }
        return false;
      },
      "the reward");
  player.Expect("SystemUI_ResultItem", Text("77", Db().DB_RoomItemByID[1001]["name"] + "x1"));
}

TEST_F(TutorialTest, TheRoomsTutorialIgnoresTheBackKeyAndBeginsAnewAfterARefusal) {
  // Kept before the scripted server is brought in, and put back below so that the second attempt
  // is answered by the usual one.
  const std::string server = main.GameServerURL;
  player.Tap("buttonMyRoom");
  player.TapWhile("NovelScene", "NextButton");
  player.Back();
  player.Expect("RoomEditor");
  // The refusal hits the request that books the finished tutorial, so nothing may count as done
  // and the next visit starts from its first page.
  Scripted().AnswerResult(1);
  PlayOn();
  main.GameServerURL = server;
  player.GoHome();
  player.Absent("tutorialPanel");

  player.Tap("buttonMyRoom");
  player.Until("textTalk", "Welcome to my room!");
  PlayOn();
  EXPECT_TRUE(main.GetCollectionReward(1009));
  EXPECT_FALSE(progress.isTutorialForMyRoomIng);
}

TEST_F(TutorialTest, TheRoomsTutorialAlsoEndsWhenTheEditorOpensWithAPieceInHand) {
  // Enters the editor with an item to place instead of through the room button; the tutorial has
  // to finish on this path too.
  Ui().OpenRoomInstallDirect(RoomItemInfo(RoomItemType::ITEM, 1001));
  PlayOn();
  EXPECT_TRUE(progress.isCompleteTutorialForMyRoom);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(TutorialTest, ANewcomerIsNotOfferedTheTicketsOfAnEarlierAccount) {
  // Four tickets are left in memory as if from another account. Reloading at step 8 has to replace
  // them with the newcomer's own, which the ticket's name at the end shows.
  main.TicketList.TicketID = {"5", "6", "7", "8"};
  progress.isCompleteTutorialForNewGame = progress.isCompleteTutorialForFilm = false;
  progress.tutorialStepForNewGame = 8;
  ReloadScene();
  player.TapWhile("focusIcon", "focusIcon");
  player.Until("PackagePanel/ticketName", "Riverside walk");
}

}  // namespace
}  // namespace plumtail
