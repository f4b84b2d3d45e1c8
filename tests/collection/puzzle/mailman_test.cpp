/*
 * Follows the mailman through his visits, on which he gives a free puzzle piece when one is due
 * and sells others. The usual path is a tap on him, a story scene, the reveal of the piece and
 * another story scene. Rig decides which piece can be drawn, and NoFreePieceIsDue skips the gift
 * so that a tap leads straight to the window. Both have to be called before the draw or the tap
 * they are meant for.
 */
#include "core/data/tables.h"
#include "core/time_sys.h"
#include "engine/motion/skeleton_view.h"
#include "schema/messages.h"
#include "support/collecting_test.h"

namespace plumtail {
namespace {

constexpr int kMinute = 60;

// The player knows him already, and only the teacup puzzle, of pieces 1 to 4, is open.
class MailmanTest : public CollectingTest {
 protected:
  MailmanTest() {
    main.EventInven.SetEnable(SettingInt("mailman_event_id"));
    main.PictureCollection.clear();
    // Puts the home picture a day off, so that it does not come up when a test skips minutes
    // ahead.
    main.HomeWaitStartTime = Now().AddDays(1);
  }

  // He is still around for ten minutes, while the next free piece is 25 minutes away, the same
  // times that a free piece leaves behind.
  void NoFreePieceIsDue() {
    main.User.MailmanHideTime = Now().AddMinutes(10);
    main.User.PuzzleCooltime = Now().AddMinutes(25);
  }
  // Leaves only this piece to be drawn.
  static void Rig(int piece) {
    // Both tables are changed because the one for the language may be used in place of the general
    // one. That one may also not exist. A number that no piece has, such as 0, leaves nothing to
    // draw.
    for (const char* table : {"puzzle_piece", "puzzle_piece_English"}) {
      if (!Tables().GetDB(table)) continue;
      for (Row& row : Tables().GetDB(table)->ParsedData()) {
        row.Set("prob", row.Int("id") == piece ? "1" : "0");
      }
    }
  }
  void PassStory() {
    player.Until("NovelScene");
    player.TapWhile("NovelScene", "NextButton");
  }
  void PassReveal(std::string_view text = "@153") {
    Dismiss(text);
    player.Tap("Fx_PuzzlePicture/ButtonClose");
  }
  void Buy() {
    player.Tap("ButtonBuyPiece");
    player.Tap("ButtonYes");
  }
};

TEST_F(MailmanTest, AfterAFreePieceHeStaysLeavesAndComesBackWithTheNext) {
  Rig(2);
  player.Expect("mailmanAlert");
  player.Tap("buttonMailman");
  PassStory();
  PassReveal();
  PassStory();
  player.Until("freePieceTimer", "0:09:");
  EXPECT_TRUE(main.PuzzlePieceList.IsEnable(2));
  EXPECT_EQ(main.User.Heart, 5000);
  player.Expect("buttonMailman");
  player.Absent("mailmanAlert");

  // The timer first counts the ten minutes until he leaves. With the 15 minutes skipped below that
  // makes 25, when the next free piece brings him back.
  player.Skip(10 * kMinute);
  player.Until("freePieceTimer", "@154");
  player.Wait(1);
  player.Absent("buttonMailman");
  player.Skip(15 * kMinute);
  player.Until("mailmanAlert");
}

TEST_F(MailmanTest, HeStaysAwayWhileSwitchedOffOrUnneeded) {
  for (const auto& [setting, value] :
       {std::pair{"mailman_enable", "FALSE"}, {"mailman_show_condition", "collection_picture"}}) {
    const std::string before = SettingText(setting);
    Set(setting, value);
    ReloadScene();
    player.Absent("buttonMailman");
    // Putting the old value back has to bring him back too, which shows that this setting alone
    // kept him away.
    Set(setting, before);
    ReloadScene();
    player.Expect("buttonMailman");
  }
}

TEST_F(MailmanTest, ADuplicateBringsItsItemAndTheLastPieceSendsHimAway) {
  NoFreePieceIsDue();
  // Three of the four pieces are owned. Rig(1) therefore forces a duplicate, and Rig(4) later
  // completes the puzzle.
  for (const int piece : {1, 2, 3}) main.PuzzlePieceList.SetEnable(piece);
  const int items = main.ItemCount(1);
  player.Tap("buttonMailman");
  Rig(1);
  Buy();
  PassReveal(" x1");
  PassStory();
  EXPECT_EQ(main.ItemCount(1), items + 1);
  // A piece costs 40 hearts, 5000 down to 4960, and a duplicate costs as much as a new one.
  player.Expect("UserHeartCount", "4960");

  Rig(4);
  Buy();
  PassReveal();
  PassStory();
  player.Tap("ButtonBuyPiece");
  Dismiss("@155");
  player.Wait(1);
  player.Absent("buttonMailman");
}

TEST_F(MailmanTest, TooFewHeartsOrStarsLeadToTheirTabOfTheStore) {
  NoFreePieceIsDue();
  // With both currencies at zero, the tab that opens can only follow from the setting and not from
  // what is missing.
  main.User.Heart = main.User.Cash = 0;
  for (const auto& [currency, tab] :
       {std::pair{"heart", "Tab_heart/Check"}, {"cash", "Tab_cash/Check"}}) {
    Set("mailman_buy_piece_type", currency);
    player.Tap("buttonMailman");
    Buy();
    player.Until(tab);
    player.Tap("StorePanel/ButtonClose");
    player.Tap("MailmanPanel/ButtonClose");
  }
}

TEST_F(MailmanTest, TheWindowShowsAfterEveryFailure) {
  // Nothing can be drawn, so even the free piece fails, and the window has to remain open and
  // closable.
  Rig(0);
  player.Tap("buttonMailman");
  PassStory();
  Dismiss("@155");
  player.Tap("ButtonClose");

  Rig(1);
  // The refusal is met twice, first by the free piece and then by a purchase, and neither may take
  // hearts.
  Scripted().AnswerResult(1);
  player.Tap("buttonMailman");
  PassStory();
  Dismiss("@request_1");
  Buy();
  Dismiss("@request_1");
  EXPECT_EQ(main.User.Heart, 5000);

  // One heart less than the price of 40.
  main.User.Heart = 39;
  player.Tap("ButtonBuyPiece");
  player.Until("TextDialogue", "@12");
  player.Tap("ButtonNo");
  player.Tap("ButtonClose");
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(MailmanTest, TheWindowShowsWithoutAFigureThatDoesNotLoad) {
  NoFreePieceIsDue();
  Set("mailman_spine", "npc_nobody");
  player.Tap("buttonMailman");
  player.Reach("ButtonBuyPiece");
  // The view is there but holds no skeleton. A missing figure must neither block the purchase nor
  // bring up an error.
  EXPECT_FALSE(Named("MailmanPanel")->Find<SkeletonView>("spineLesserPanda")->GetSkeleton());
  player.Absent("TextDialogue");
}

TEST_F(MailmanTest, APieceThatIsGrantedAfterTheWindowHasClosedIsStillRevealed) {
  Rig(3);
  player.Tap("buttonMailman");
  // Arranged before the story is tapped through, so that the answer is still on its way when the
  // window closes. The piece is granted by then and must not be lost with the window.
  AnswerLate(UserPuzzlePieceOpenResponse{.PuzzleCoolTime = Now().AddMinutes(25)});
  PassStory();
  CloseBeforeTheAnswer();
  player.Absent("MailmanPanel");
  PassReveal();
  EXPECT_TRUE(main.PuzzlePieceList.IsEnable(3));
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

}  // namespace
}  // namespace plumtail
