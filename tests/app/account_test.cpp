#include "schema/messages/account.h"

#include <fmt/format.h>

#include "app/account/forget_account.h"
#include "app/account/game_servies_manager.h"
#include "app/account/ui_account.h"
#include "app/start_up_test.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "drive/server_client.h"
#include "engine/chance.h"
#include "engine/os/bridge.h"
#include "engine/os/desktop.h"
#include "server/local_server.h"
#include "support/home_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using enum AcccountLinkBenderType;

TEST(LoginCodeTest, LoadsTheAccountOnAnotherDevice) {
  const TemporaryFolder folder;
  const LocalServer server({Settings::Load(), folder.Location()});
  const Options device{.language = "English", .game_server = server.Address()};
  MainSystem& main = MainSystem::Instance();
  std::string code;
  {
    Player first(device, SystemUtcNow());
    first.StartAtHome("settled");
    Ui().OpenAccount();
    first.Reach("ButtonGetLoginCode");
    first.Absent("copyButton");
    first.Tap("ButtonGetLoginCode");
    first.Tap("copyButton");
    code = Desktop::Get().Clipboard();
    first.Expect("textLoginCode", code + "\nExpires in");
  }
  const int64_t key = main.Info.UserKey;
  main.User = {};

  Player second(device, SystemUtcNow());
  second.Start();
  second.GoToTitle();
  EXPECT_EQ(main.Info.UserKey, 0);
  for (const char* button : {"ButtonStart", "ButtonLoadGame", "buttonLoginCode"})
    second.Tap(button);
  second.Type(" " + code + " ");
  second.Tap("ButtonOk");
  second.UntilScene("Game");
  EXPECT_EQ(main.Info.UserKey, key);
  EXPECT_EQ(main.User.Heart, 5000);
}

class AccountTest : public HomeTest {
 protected:
  AccountTest() {
    Ui().OpenAccount();
    player.Reach("ButtonDeleteAccount");
  }

  // Presses the delete button when the next code to be drawn is this one.
  void AskToDelete(int code) {
    uint64_t seed = 0;
    while (SeedChance(seed), RandomInt(0, 1000) != code) ++seed;
    const Vec2 button = player.Reach("ButtonDeleteAccount");
    Input::Get().Push({InputEvent::Kind::Press, button});
    player.Step();
    SeedChance(seed);
    Input::Get().Push({InputEvent::Kind::Release, button});
    player.Step();
    ASSERT_THAT(player.TextOf("textMessage"), testing::EndsWith(fmt::format(" {}.", code)));
  }

  MainSystem& main = MainSystem::Instance();
};

TEST_F(AccountTest, ASignInThatCannotSucceedSaysSo) {
  for (const auto& [row, message] :
       {std::pair{"slotGooglePlay", "@fail_google"}, std::pair{"slotFacebook", "@fail_facebook"}}) {
    player.Tap(row);
    player.Expect("TextDialogue", message);
    EXPECT_EQ(sounds.back(), "alert");
    EXPECT_FALSE(Ui().isShowLoading());
    player.Tap("ButtonOk");
  }
}

TEST_F(AccountTest, LinksAndUnlinksTheDevicesPlayer) {
  const Ref<UI_Account> window = FindInScene<UI_Account>();
  const auto link = [&] {
    GameServies_Manager::Instance().GetToken(
        GOOGLE_PLAY, [&](AcccountLinkBenderType type, bool ok, const Ajax_Account::SignIn& data) {
          window->OnCompleteConnectGameService(type, ok, data);
        });
  };
  link();
  player.Expect("TextDialogue", "@fail_google");
  player.Tap("ButtonOk");

  Bridge::Get().Serve("GameService", "IsSignedIn", [](const auto&) { return true; });
  Bridge::Get().Serve("GameService", "CurrentPlayer", [](const auto& field) { return field[0]; });
  link();
  player.Until("checkGooglePlay");
  player.Tap("slotGooglePlay");
  player.Wait(0.5);
  player.Absent("checkGooglePlay");

  ServerClient other(Engine::Get().GetSettings(), main.GameServerURL);
  other.CreateAccount("Other");
  AccountLinkBenderRegistRequest request;
  request.BenderType = GOOGLE_PLAY;
  request.BenderId = "id";
  request.BenderToken = "request";
  other.Send(request);
  link();
  player.Until("TextDialogue", "@fail_logincode2");
}

TEST_F(AccountTest, OnlyAConfirmedMatchDeletesTheAccount) {
  const UserInfo identity = main.Info;
  // The picker opens at 0, so each way out answers the drawn code unconfirmed.
  for (const char* way_out : {"ButtonNo", "SystemUI_InputCount/ButtonClose"}) {
    AskToDelete(0);
    player.Tap(way_out);
  }
  AskToDelete(0);
  PressBack(player);
  AskToDelete(1);
  player.Tap("ButtonYes");
  player.Wait(0.5);
  ASSERT_EQ(main.Info.UUID, identity.UUID);

  AskToDelete(0);
  EXPECT_EQ(player.TextOf("TextSetMoney1") + player.TextOf("TextSetMoney2") +
                player.TextOf("TextSetMoney3"),
            "000");
  player.Tap("ButtonYes");
  player.Until("TextDialogue", "@137");
  EXPECT_FALSE(MainSystem::LoadLocal_String("UserInfo"));
  player.Tap("Button0");
  player.GoToTitle();
  ServerClient old(Engine::Get().GetSettings(), main.GameServerURL);
  old.identity = {identity.UserKey, identity.UUID};
  EXPECT_EQ(old.Try<LoginRequest>().ResultNumber, 101);

  // The next account inherits nothing.
  for (const char* button : {"ButtonStart", "ButtonNewGame", "buttonGuest"}) player.Tap(button);
  player.Type("Fresh");
  player.Tap("ButtonOk");
  player.UntilScene("Game");
  EXPECT_TRUE(main.PictureCollection.empty());
  EXPECT_FALSE(Tuto_Manager::Instance().isCompleteTutorialForNewGame);
}

TEST_F(StartUpTest, ANewPlayerWhoWipesTheDeviceIsAskedForALanguage) {
  Launch();
  ForgetAccount();
  MainSystem::Instance().LoadScene("Update");
  Confirm("Size:");
  player.Tap("SelectLanguagePanel/Japanese");
  player.GoToTitle();
  player.Expect("ButtonStart", "スタート");
}

}  // namespace
}  // namespace plumtail
