/*
 * Opens the game's dialogs through the interface manager, presses their buttons or the back key,
 * and checks the answers that reach the callbacks. Much of it is about the stack of open windows:
 * what leaves it, in which order, and what blocks the back key. Waits are part of the tests,
 * because the back key rests after a press and some parts of a dialog appear late.
 */
#include "core/main_system.h"
#include "core/player/room_item.h"
#include "core/player/tuto_manager.h"
#include "support/core_test.h"
#include "ui/dialogs/ui_public_dialogue.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogTest : public CoreTest {
 protected:
  void PressBack() {
    // The back key ignores a press that comes too soon after another; this wait outlasts that
    // rest.
    player.Wait(0.6);
    player.Back();
  }
  void EnterScene(const std::string& name) {
    // The layout of that name is removed first, so the empty scene is loaded in its place and
    // brings no windows of its own.
    Layouts::Get().Library().Remove(name);
    Layouts::Get().Library().Add("test", "<layouts><scene name='" + name + "'/></layouts>");
    Stage::Get().LoadScene(name);
    player.Step();
  }
  void Look(const std::string& name) {
    player.Wait(0.4);
    Shot("dialog-" + name);
  }
};

TEST_F(DialogTest, AQuestionAnswersYesOnlyByItsYesButton) {
  std::vector<bool> answers;
  const auto note = [&](bool yes) { answers.push_back(yes); };
  Ui().OpenConfirm(Text("12"), note);
  Look("confirm");
  player.Tap("ButtonYes");
  Ui().OpenConfirm(Text("289"), Text("290"), Text("291"), note);
  Look("labelled");
  player.Tap("ButtonNo");
  Ui().OpenConfirmPrice("cash", "3", Text("187"), Text("188"), note);
  Look("price");
  // The back key counts as a no, with the same "cancel" sound as the No button.
  PressBack();
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_THAT(sounds, ElementsAre("touch", "cancel", "cancel"));
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(DialogTest, AnswerButtonsAnswerByLabel) {
  std::vector<std::string> answers;
  const auto open = [&] {
    Ui().OpenSelectButtons(
        Text("88"), {Text("89"), Text("90")},
        [&](const std::string& label) { answers.push_back(label); }, 1);
  };
  open();
  Look("select");
  player.Absent("Button2");
  player.Tap("Button0");
  open();
  PressBack();
  EXPECT_THAT(answers, ElementsAre(Text("89"), Text("90")));
}

TEST_F(DialogTest, TheNumberPickerOpensWithTheNumberGivenAndStepsWithinRange) {
  std::vector<std::pair<int, bool>> answers;
  const auto open = [&](int start) {
    Ui().OpenInputNumber(Text("128"), start,
                         [&](int n, bool confirmed) { answers.emplace_back(n, confirmed); });
  };
  open(0);
  // The number cannot step below 0, so Minus10 leaves it at 0 and Plus1 then makes it 1.
  player.Tap("Minus10");
  player.Tap("Plus1");
  EXPECT_EQ(player.TextOf("TextSetMoney0") + player.TextOf("TextSetMoney1") +
                player.TextOf("TextSetMoney3"),
            "01");
  player.Tap("ButtonYes");
  open(9990);
  // 9990 + 100 would be 10090; the picker stops at 9999.
  player.Tap("Plus100");
  Look("number");
  player.Expect("TextSetMoney0", "9");
  player.Tap("ButtonYes");
  open(25);
  player.Tap("ButtonReset");
  player.Tap("ButtonClose");
  open(7);
  // The back key closes the picker without an answer: eight openings give seven answers, and 7 is
  // not among them.
  PressBack();
  // A start below the range is shown as it is, and one step up brings it to 0.
  open(-1);
  EXPECT_EQ(player.TextOf("TextSetMoney0") + player.TextOf("TextSetMoney3"), "-1");
  player.Tap("Plus1");
  player.Expect("TextSetMoney3", "0");
  player.Tap("ButtonYes");
  // The limits apply to steps only. Confirmed without a step, 12345 comes back whole although it
  // is above 9999.
  open(12345);
  player.Tap("ButtonYes");
  open(-3);
  player.Tap("ButtonClose");
  open(4);
  player.Tap("Plus1");
  // A refusal reports the number given at the opening, so the answer is 4 and not the 5 reached by
  // Plus1.
  player.Tap("ButtonNo");
  EXPECT_THAT(answers, ElementsAre(std::pair(1, true), std::pair(9999, true), std::pair(25, false),
                                   std::pair(0, true), std::pair(12345, true), std::pair(-3, false),
                                   std::pair(4, false)));
}

TEST_F(DialogTest, TheTextFieldAnswersWithWhatWasTypedNeverTheHint) {
  std::vector<std::pair<bool, std::string>> answers;
  const auto open = [&] {
    Ui().OpenInputText("Nickname", "What shall we call you?", "Plum",
                       [&](bool ok, const std::string& text) { answers.emplace_back(ok, text); });
    player.Step();
  };
  open();
  Look("text");
  // "Plum" is just the hint, so confirming an untouched field answers with an empty text.
  player.Tap("ButtonOk");
  open();
  player.Type("abc");
  // Closing still passes on what was typed, and only the flag tells that it was not confirmed.
  player.Tap("ButtonClose");
  EXPECT_THAT(answers, ElementsAre(std::pair(true, ""), std::pair(false, "abc")));
}

TEST_F(DialogTest, FurnitureOffersPlacingOnlyAfterTheRoomTutorial) {
  const RoomItemInfo sofa(RoomItemType::ITEM, 1003);
  for (const bool taught : {false, true}) {
    Tuto_Manager::Instance().isCompleteTutorialForMyRoom = taught;
    Ui().OpenResultItem(Text("6", sofa.ItemName), sofa);
    Look("item");
    EXPECT_EQ(player.Sees("ButtonInstall"), taught);
    player.Tap("ButtonOk");
    player.Absent("SystemUI_ResultItem");
  }
  Ui().OpenResultItem(Text("6", Text("cash")), MainSystem::Instance().SpriteIcons("cash"), true);
  // The effect is not there right after the opening. The wait inside `Look` gives it time to
  // appear, so the order of these three lines matters.
  player.Absent("FxObject");
  Look("rare");
  player.Expect("FxObject");
}

TEST_F(DialogTest, AnExtentionOfferShowsItsPreview) {
  const MainSystem& game = MainSystem::Instance();
  // Built from its layout and shown directly, without the interface manager. The empty last
  // argument means that no callback is given.
  Instantiate<UI_Public_Dialogue>("SystemUI_ConfirmPrice")
      ->ShowExtentionPicture(game.SpritePicture("cat_plum_jump"), game.SpriteIcons("gift_box"),
                             "cash", "5", "Detour", "Take it?", "One more picture", {});
  Look("extention");
  player.Expect("FxObject");
}

TEST_F(DialogTest, AWindowThatEndsByItselfLeavesTheStack) {
  int closed = 0;
  Ui().OpenResultItemToast("A gift", RoomItemInfo(RoomItemType::ITEM, 1003), [&] { ++closed; });
  Look("toast");
  // Together with the 0.4 seconds in `Look`, the toast has had 1.9 seconds to close and call back.
  player.Wait(1.5);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());

  Ui().OpenDialogue("Gone with the scene", [&] { ++closed; });
  EnterScene("Elsewhere");
  PressBack();
  // Still 1: a dialog that goes with its scene leaves the stack without its callback being called,
  // and the back key then finds nothing to close.
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(Ui().OpenWindows(), IsEmpty());
}

TEST_F(DialogTest, ADialogClosesItselfNotAWindowThatOpenedBeneathIt) {
  Ui().OpenDialogue(Text("request_3"));
  Look("message");
  const Ref<Window> beneath = Build("<window name='Late'/>")->Find("Late")->Add<Window>();
  // Pushed after the dialog, this window is the last on the stack. If the dialog's button simply
  // closed the last window, this one would go and the dialog would stay.
  Ui().PushWindowExternal(*beneath);
  player.Tap("ButtonOk");
  EXPECT_THAT(Ui().OpenWindows(), ElementsAre(beneath));
}

TEST_F(DialogTest, AdsMayGoOnlyWhenNothingButTheRoomEditorIsUp) {
  Interface_Manager& ui = Ui();
  // The first value tells whether ads may go, the second whether anything is up. The loading cover
  // counts as up but does not keep the ads, unlike the feed screen flag and the back key lock.
  const auto states = [&] { return std::pair(ui.isDestroyAds(), ui.isInterfaceOnScreen()); };
  EXPECT_EQ(states(), std::pair(true, false));
  ui.ShowLoading(true);
  EXPECT_EQ(states(), std::pair(true, true));
  ui.ShowLoading(false);
  ui.isSNSScreen = true;
  EXPECT_EQ(states(), std::pair(false, true));
  ui.isSNSScreen = false;
  ui.isLockBackKey = true;
  EXPECT_EQ(states(), std::pair(false, true));
  ui.OnCompleteUnlockBackKey();

  ui.OpenDialogue("One");
  EXPECT_EQ(states(), std::pair(false, true));
  ui.isRoomEdit = true;
  // In the room editor one open window is allowed for; a second one keeps the ads again.
  EXPECT_EQ(states(), std::pair(true, true));
  ui.OpenDialogue("Two");
  EXPECT_FALSE(ui.isDestroyAds());
  ui.DestroyWindowStep();
  EXPECT_TRUE(ui.isDestroyAds());
  // The text of the second dialog is still to be seen after the step, although the ads may go
  // again.
  player.Expect("TextDialogue", "Two");
}

TEST_F(DialogTest, TheBackKeyRestsAndObeysTheLockAndTheTutorial) {
  EnterScene("Game");
  for (int i = 0; i < 3; ++i) Ui().OpenDialogue("Hello");
  Tuto_Manager::Instance().isCompleteTutorialForNewGame = false;
  // Both presses up to the count are refused, first for the unfinished tutorial and then for the
  // lock, so all three windows remain.
  PressBack();
  Tuto_Manager::Instance().isCompleteTutorialForNewGame = true;
  Ui().isLockBackKey = true;
  player.Back();
  EXPECT_EQ(Ui().OpenWindows().size(), 3u);
  Ui().OnCompleteUnlockBackKey();
  player.Back();
  // Comes straight after the press before it and falls into the rest, so two presses close just
  // one window: 3 - 1 = 2.
  player.Back();
  EXPECT_EQ(Ui().OpenWindows().size(), 2u);
}

TEST_F(DialogTest, TheQuitDialogOpensOnceAboveTheCoverAndAgainAfterItsSceneEnds) {
  EnterScene("Title");
  Ui().ShowLoading(true);
  player.Wait(0.4);
  Look("cover");
  PressBack();
  // The second press must not stack another quit dialog on the first, so the count stays at 1.
  PressBack();
  EXPECT_EQ(Ui().OpenWindows().size(), 1u);
  // Loading the scene again ends the first quit dialog. The next press has to open a new one, or
  // there would be no Button0 to tap.
  EnterScene("Title");
  PressBack();
  player.Tap("Button0");
  EXPECT_TRUE(Engine::Get().IsQuitting());
}

}  // namespace
}  // namespace plumtail
