/*
 * Takes the title screen through new accounts, login codes, lost accounts, language changes and a
 * test notification. Identities are written to MainSystem and saved before Launch, so that the
 * game finds them as if left from an earlier run. The last fixture replaces the game server by a
 * scripted one, to refuse a load after an accepted login and see where the next try begins.
 */
#include "app/options/saved_options.h"
#include "app/start_up_test.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "schema/messages/account.h"
#include "support/scripted_server.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

class TitleTest : public StartUpTest {
 protected:
  // Starts from the open login panel, which must therefore still be there after a refused name.
  void TryNickname(const std::string& name) {
    player.Tap("ButtonNewGame");
    player.Tap("buttonGuest");
    player.Type(name);
    player.Tap("ButtonOk");
  }
  MainSystem& main = MainSystem::Instance();
};

TEST_F(TitleTest, ChecksTheNicknameBeforeItCreatesAnAccount) {
  Launch();
  player.Tap("ButtonStart");
  // Eleven letters are one too many. The last name has ten characters, but its emoji takes two
  // UTF-16 units, which makes eleven as well, and it gets the same complaint. The ten Korean
  // syllables below are accepted.
  const std::pair<const char*, const char*> refusals[] = {
      {"", "@53"}, {"Much too long a name", "@54"}, {"Elevenchars", "@55"}, {"Ninechars😺", "@55"}};
  for (const auto& [name, complaint] : refusals) {
    TryNickname(name);
    Confirm(complaint);
  }
  EXPECT_EQ(main.Info.UUID, "");

  TryNickname("가나다라마바사아자차");
  player.UntilScene("Game");
  EXPECT_EQ(main.User.NickName, "가나다라마바사아자차");
}

TEST_F(TitleTest, RefusesAWrongLoginCode) {
  Launch();
  player.Tap("ButtonStart");
  player.Tap("ButtonLoadGame");
  player.Wait(0.4);
  player.Absent("buttonGuest");
  Shot("title-load");
  player.Tap("buttonLoginCode");
  player.Type("WRONG");
  player.Tap("ButtonOk");
  Confirm("@132");
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(TitleTest, AnAccountThatIsGoneCanBeAskedAboutOrReset) {
  // The server does not know this account. The serial has to turn up both in the dialog and in the
  // address of the contact page.
  main.Info = {"no-such-account", 77, "SERIAL77"};
  main.SaveUserInfo();
  Launch();
  player.Tap("ButtonStart");
  Confirm("SERIAL77");
  player.Expect("InAppBrowser/Address", "id=SERIAL77&device=Linux%20");
  player.Absent("loadDataPanel");
  player.Wait(0.4);
  Shot("title-contact");
  // Closing the contact page leaves the account in place; only the dialog's second button, further
  // down, gives it up.
  PressBack(player);
  player.Step();
  player.Absent("InAppBrowser");
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
  EXPECT_EQ(main.Info.UserKey, 77);

  player.Tap("ButtonStart");
  player.Tap("Button1");
  // The reset also clears this flag and sends the game back through its start, after which a new
  // game is on offer.
  EXPECT_FALSE(Load::LoadBool("firstDownload"));
  player.GoToTitle();
  player.Tap("ButtonStart");
  player.Expect("ButtonNewGame");
}

TEST_F(TitleTest, AnotherLanguageRestartsTheGame) {
  Launch();
  player.Tap("buttonLanguage");
  player.Expect("English/Check");
  player.Absent("Korean/Check");
  player.Tap("English");
  EXPECT_FALSE(Ui().isInterfaceOnScreen());

  player.Tap("buttonLanguage");
  player.Tap("Korean");
  // The dialog already speaks the language just chosen, not the one on the title.
  Confirm("다시 시작");
  player.GoToTitle();
  player.Expect("ButtonStart", "시작하기");
  EXPECT_EQ(main.ImageTitle->Name(), "title_Korean");
  EXPECT_EQ(SavedLanguage(), "Korean");
}

TEST_F(TitleTest, ATestBuildCanTryANotification) {
  Launch();
  // The mode lives in the singleton and outlasts the restart, which rebuilds the title with the
  // test button.
  main.isMode = Enums::GameMode::T;
  Restart();
  player.Expect("textVersion", "Ver 1.0.0.T");
  player.Tap("ButtonPushTest");
  Confirm("Test LocalNotification");
  // Nothing may arrive in the first nine seconds, and the text must be there two seconds later.
  // LastLink returns it because the notification is also started through the desktop.
  player.Wait(9);
  EXPECT_EQ(LastLink(), "");
  player.Wait(2);
  EXPECT_EQ(LastLink(), "Test Test!!");
}

struct WithScriptedServer {
  ScriptedServer server;
};

// The scripted server is the first base, so its address exists when the StartUpTest constructor
// asks for it.
class RefusedTitleTest : protected WithScriptedServer, public StartUpTest {
 protected:
  RefusedTitleTest() : StartUpTest(server.Address()) {}
};

TEST_F(RefusedTitleTest, ARefusedLoadStartsOverFromTheLogin) {
  MainSystem::Instance().Info = {"someone", 1, "SERIAL"};
  MainSystem::Instance().SaveUserInfo();
  Launch();
  const auto accepted = server.ReplyWith(LoginResponse{});
  LoginResponse refusal;
  refusal.ResultNumber = 1;
  // The first try logs in and has its load refused. The second makes only one post, again to the
  // login page, and is refused there: three posts in all, the third like the first.
  server.Script({accepted, server.ReplyWith(refusal)});
  for (int tries = 0; tries < 2; ++tries) {
    player.Tap("ButtonStart");
    Confirm("@request_1");
    player.Absent("loadDataPanel");
  }
  const auto posts = server.Posts();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[2].page, posts[0].page);
  EXPECT_NE(posts[1].page, posts[0].page);
}

}  // namespace
}  // namespace plumtail
