/*
 * Drives the option, terms, permission, rating and credits screens through the player and compares
 * three things: the live values in MainSystem, what is stored locally, and what reaches the
 * desktop. Most tests start from HomeTest's running game and reopen a screen to see whether an
 * earlier answer was kept. The last suite walks through the windows once for each language and
 * takes a picture of each.
 */
#include "app/hooks.h"
#include "app/options/saved_options.h"
#include "app/options/ui_permission_check.h"
#include "app/rate_my_app_manager.h"
#include "app/start_up_test.h"
#include "base/languages.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "engine/os/desktop.h"
#include "engine/widgets/label.h"
#include "support/core_test.h"
#include "support/home_test.h"
#include "ui/interface_manager.h"
#include "ui/push_manager.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

class OptionsTest : public HomeTest {
 protected:
  // A key that was never saved reads as empty, so comparing with "" also checks that an entry is
  // gone.
  static std::string Saved(std::string_view key) {
    return MainSystem::LoadLocal_String(key).value_or("");
  }
  MainSystem& main = MainSystem::Instance();
};

TEST_F(OptionsTest, ChangesApplyAtOnceAndAreSavedOnClosing) {
  std::vector<bool> room_changes;
  hooks::change_my_room_enable_state = [&](bool on) { room_changes.push_back(on); };
  const std::string notification = PushManager::PushName(Enums::LocalPush::TripPicture, 3);
  // Scheduled beforehand so that switching push off has something to cancel; its entry is stored
  // under the notification's own name.
  PushManager::Instance().SetLocalPush(100, "A", "B", notification);

  Ui().OpenOption();
  const Vec2 slider = player.Reach("sliderVolumeBGM");
  // Dragging 300 to the left takes the slider to its lower end, which is stored as 0.0001 and not
  // as zero.
  player.Drag(slider, slider - Vec2(300, 0));
  for (const char* control : {"sliderVolumeSE", "togglePush", "togglePushNight", "toggleMyRoom"}) {
    player.Tap(control);
  }
  // A tap lands in the middle of the slider, hence about 0.5.
  EXPECT_NEAR(main.SoundVolume_SE, 0.5, 0.01);
  EXPECT_THAT(room_changes, ElementsAre(true));
  EXPECT_EQ(Saved(notification), "");
  // The two FCM flags are stored at the tap, while the volume below still has its old stored value
  // until the panel closes.
  EXPECT_TRUE(Load::LoadBool("FCM_Night") && !Load::LoadBool("FCM_Day"));
  EXPECT_EQ(Saved("Setting_BGM_Volume"), "1");

  player.Tap("ButtonCopySerial");
  EXPECT_EQ(Desktop::Get().Clipboard(), main.Info.ServiceSerial);
  // Copying the serial leaves a dialog on top. It has to go first, or Back would not reach the
  // option panel.
  player.Tap("ButtonOk");
  PressBack(player);
  EXPECT_EQ(Saved("Setting_BGM_Volume"), "0.0001");
  EXPECT_EQ(Saved("Setting_Push"), "False");
  EXPECT_EQ(Saved("Setting_MyRoom"), "True");
}

TEST_F(OptionsTest, EveryWayOutSavesThem) {
  const std::vector<const char*> ways[] = {
      {"ButtonTitle"}, {"buttonLanguage", "Japanese", "ButtonOk"}, {"ButtonQuit"}};
  for (const auto& buttons : ways) {
    // The title button and the change of language both leave the Game scene, so the next way out
    // needs the player taken home again.
    if (Stage::Get().SceneName() != "Game") player.GoHome();
    Ui().OpenOption();
    player.Tap("toggleMyRoom");
    for (const char* button : buttons) player.Tap(button);
    player.Step();
    // The toggle is tapped afresh in each pass, so the stored text has to follow the value in
    // memory each time.
    EXPECT_EQ(Saved("Setting_MyRoom"), main.MyRoomAlwaysShow ? "True" : "False") << buttons[0];
  }
  EXPECT_TRUE(Engine::Get().IsQuitting());
}

TEST_F(OptionsTest, OnlyAnotherLanguageRestartsTheGame) {
  Ui().OpenOption();
  player.Tap("buttonLanguage");
  player.Expect("English/Check");
  player.Absent("Korean/Check");
  player.Tap("English");
  // Gives a restart dialog time to appear before its absence is checked; choosing the current
  // language only returns to the options.
  player.Wait(0.5);
  player.Absent("SystemUI_Dialogue");
  player.Expect("OptionPanel");
  EXPECT_EQ(main.Lang, "English");

  player.Tap("buttonLanguage");
  player.Tap("Korean");
  player.Expect("TextDialogue", Db().GetDefaultText("language_chagne"));
  // The choice is stored before the dialog is answered; the button only sets off the restart.
  EXPECT_EQ(Saved("Language"), "Korean");
  player.Tap("ButtonOk");
  player.Step();
  EXPECT_EQ(Stage::Get().SceneName(), "Update");
}

TEST_F(OptionsTest, AnUnreadableOptionGetsItsDefault) {
  for (const char* key : {"Setting_BGM_Volume", "Setting_Push", "Setting_MyRoom"}) {
    MainSystem::SaveLocal_String(key, "loud");
  }
  // A readable value among the bad ones: 0.25 is kept while the other three fall back to 1, true
  // and false, so one bad entry does not reset the rest.
  MainSystem::SaveLocal_String("Setting_SE_Volume", "0.25");
  LoadOptions();
  EXPECT_EQ(
      std::tie(main.SoundVolume_BGM, main.SoundVolume_SE, main.PushEnable, main.MyRoomAlwaysShow),
      std::make_tuple(1.f, 0.25f, true, false));
}

TEST_F(OptionsTest, TheTermsCloseOnlyOnceTheyAreAgreedTo) {
  // A text of "-" leaves that entry out of the panel, so agreement does not depend on it.
  Db().DB_TextByID.Entry("terms_privacy") = "-";
  bool closed = false;
  Ui().OpenTerms(false, [&] { closed = true; });
  player.Absent("TermsPrivacy");
  player.Tap("buttonAllAgree");
  // Everything is ticked by now, so these two taps take ticks away. Unticking the service terms
  // opens no page, and it is what makes the close button complain with @179.
  player.Tap("TermsPushNight");
  player.Tap("TermsService");
  player.Absent("InAppBrowser");
  player.Tap("TermsPanel/ButtonClose");
  player.Expect("TextDialogue", "@179");
  player.Tap("ButtonOk");

  // Ticking the entry again opens its page as well. The panel can close after that, though the
  // night push is still unticked.
  player.Tap("TermsService");
  player.Tap("ButtonOpenLink");
  EXPECT_EQ(LastLink(), SettingText("terms_service_url"));
  player.Tap("InAppBrowser/ButtonClose");
  EXPECT_FALSE(closed);
  player.Tap("TermsPanel/ButtonClose");
  EXPECT_TRUE(closed);
  EXPECT_EQ(Load::LoadString("TermsAgreeVer"), SettingText("terms_ver"));
  EXPECT_TRUE(Load::LoadBool("FCM_Day") && !Load::LoadBool("FCM_Night"));

  // Opened with true, the panel is for reading: a tap on the day push shows its page and leaves
  // the stored consent as it was.
  Ui().OpenTerms(true);
  player.Absent("buttonAllAgree");
  player.Tap("TermsPushDay");
  player.Expect("InAppBrowser");
  EXPECT_TRUE(Load::LoadBool("FCM_Day"));
}

TEST_F(OptionsTest, ThePermissionScreenGoesOnWhateverTheAnswer) {
  int answers = 0;
  const Ref<UI_PermissionCheck> screen = Instantiate<UI_PermissionCheck>("PermissionCheck");
  const auto ask = [&] { screen->ShowPermissionInfo([&] { ++answers; }); };
  ask();
  Shot("permission");
  player.Tap("ButtonNext");
  player.Wait(0.4);
  Shot("permission-prompt");
  // Refuses the prompt and then closes the dialog that follows. The callback still runs, but no
  // permission is recorded, so the next call asks again.
  player.Tap("PermissionPrompt/ButtonClose");
  player.Tap("ButtonCloseDialogue");
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Load::LoadBool("AndroidPermission"));

  ask();
  player.Tap("ButtonNext");
  player.Tap("ButtonAllow");
  player.Step();
  EXPECT_TRUE(Load::LoadBool("AndroidPermission"));
  // With the permission recorded, the callback runs inside this call and no button is needed: one
  // refusal, one grant and this make three.
  ask();
  EXPECT_EQ(answers, 3);
}

TEST_F(OptionsTest, TheRatingPromptWaitsForPicturesAndRemembersItsAnswer) {
  const auto prompts = [&] {
    // Reads the stored state back first, so each check depends on what the last answer saved and
    // not on what is left in memory.
    main.LoadRateMyApp();
    RateMyAppManager::Instance().CheckRateApp();
    return player.Sees("TextDialogue", "@rate_app");
  };
  // The setting is in hours, the comparison below in seconds.
  const double wait = SettingInt("rate_my_app_next_time") * 3600.;
  // Makes the waiting time over at once, so that the picture count alone holds the prompt back.
  // One short of the setting gives no prompt; the next picture brings it.
  main.RateApp.NextShowTime = player.UtcNow();
  main.SaveRateMyApp();
  main.User.PictureTotalCount = SettingInt("rate_my_app_picture") - 1;
  EXPECT_FALSE(prompts());
  ++main.User.PictureTotalCount;
  ASSERT_TRUE(prompts());
  player.Wait(0.4);
  Shot("rating");
  // Back only postpones: the next showing moves on by the full wait.
  PressBack(player);
  EXPECT_FALSE(prompts());
  EXPECT_NEAR((main.RateApp.NextShowTime - player.UtcNow()).TotalSeconds(), wait, 1);

  // Button2 has to come first. Button0 opens the store page, after which the check for an empty
  // link at the top of the loop would fail.
  for (const char* final_answer : {"Button2", "Button0"}) {
    EXPECT_EQ(LastLink(), "");
    // Clears the postponement or the final answer left by the prompt before, either of which would
    // keep this one away.
    main.RateApp = {};
    main.SaveRateMyApp();
    ASSERT_TRUE(prompts());
    player.Tap(final_answer);
    EXPECT_FALSE(prompts());
  }
  EXPECT_EQ(LastLink(), SettingText("review_android"));
}

class StaffTest : public CoreTest {};

TEST_F(StaffTest, TheCreditsBreakALineForEachRowAndEachMark) {
  // Each row ends in a line break and each [/] adds one inside it. Row 2 is "-", which gives an
  // empty line: "Made by", "Plum", a blank, "Ginger".
  ReplaceTable("staff", "id,text\n1,Made by[/]Plum\n2,-\n3,Ginger\n");
  Ui().OpenStaff();
  player.Step();
  EXPECT_EQ(FindInScene("staffText")->Require<Label>()->GetText(), "Made by\nPlum\n\nGinger\n");
}

class AppWindowsTest : public PlayTest, public testing::WithParamInterface<std::string_view> {
 protected:
  // GetParam is static, so it can be read here although PlayTest is constructed before the
  // parameter interface.
  AppWindowsTest() : PlayTest({.language = std::string(GetParam())}) {}

  void Look(const std::string& name) {
    player.Wait(0.8);
    Shot("app-" + std::string(GetParam()) + "-" + name);
  }
  void LookAndClose(const std::string& name) {
    Look(name);
    player.Tap("ButtonClose");
  }
};

TEST_P(AppWindowsTest, EveryTextFits) {
  player.Start();
  player.Tap("ButtonOk");
  player.Reach("NoticePanel/ButtonClose");
  LookAndClose("notice");
  player.Tap("ButtonStart");
  Look("title");
  player.Tap("ButtonLoadGame");
  LookAndClose("load");

  player.StartAtHome("settled");
  Ui().OpenAccount();
  player.Tap("ButtonGetLoginCode");
  LookAndClose("account");
  Ui().OpenTerms(false);
  player.Tap("buttonAllAgree");
  LookAndClose("agree");
  Ui().OpenOption();
  Look("options");
  for (const char* button : {"buttonLanguage", "ButtonTerms", "ButtonContact", "ButtonStaff"}) {
    player.Tap(button);
    LookAndClose(button);
  }
}

// The language becomes the end of the test's name, as in In/AppWindowsTest.EveryTextFits/Korean,
// so the entries must be distinct and hold only characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(In, AppWindowsTest, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace plumtail
