/*
 * Leads the player from the title screen into the game by a chain of callbacks. OnStart draws the
 * screen and starts the notice check; once the notices are dealt with, ConnectGameService shows
 * the controls. An existing account, a new one and a login code all meet in
 * OnCompleteLoginAccount, from which LoadingGameData and ResultLoadingGameData take turns, with
 * dataLoadCount_ as the position. After the clock is set, GoToTitleScene opens the "Game" scene.
 * StopLoading puts the position back to 0 when a run ends, so another start begins with the login.
 */
#include "app/scenes/scene_title.h"

#include "app/account/forget_account.h"
#include "app/account/game_servies_manager.h"
#include "app/options/saved_options.h"
#include "app/web_view_manager.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "net/calls/ajax_account.h"
#include "net/calls/ajax_time.h"
#include "net/calls/ajax_user_data.h"
#include "net/gateway/http_manager.h"
#include "ui/interface_manager.h"
#include "ui/nickname.h"
#include "ui/prompts.h"
#include "ui/push_manager.h"

namespace plumtail {
namespace {

constexpr TextId kLoginCodeTitle{"134"};
constexpr TextId kLoginCodeMessage{"135"};
constexpr TextId kLoginCodeRefused{"132"};
constexpr TextId kAccountGone{"fail_login1"};
constexpr TextId kContactButton{"138"};
constexpr TextId kResetButton{"139"};

// What is fetched after the login, in order.
constexpr void (*kLoads[])(Callback<bool>) = {
    Ajax_Time::GetUserDailyData,
    Ajax_UserData::GetEventInven,
    Ajax_UserData::GetItemInven,
    Ajax_UserData::GetSNSList,
    Ajax_UserData::GetCatDataList,
    Ajax_UserData::GetPictureCollectionList,
    Ajax_UserData::GetHomePictureCollectionList,
    Ajax_UserData::GetHideAndSeekData,
    Ajax_UserData::GetCollectionRewardList,
    Ajax_UserData::GetPuzzlePieceList,
    Ajax_UserData::GetPuzzlePictureList,
    Ajax_UserData::GetTripData,
    Ajax_UserData::GetRoomInventory,
    Ajax_UserData::GetRoomMap,
    Ajax_UserData::SetMisc,
};

}  // namespace

void Scene_Title::OnCreate() {
  loadDataPanel_ = Find("loadDataPanel");
  OnTap(*this, "ButtonStart", [this] { OnClick_GameStart(); });
  OnTap(*this, "ButtonNewGame", [this] { OnClick_NewGame(); });
  OnTap(*this, "ButtonLoadGame", [this] { OnClick_LoadGame(); });
  OnTap(*this, "buttonLanguage", OnClick_SelectLanguage);
  OnTap(*this, "ButtonPushTest", OnClick_PushTest);
  Handle("OnClick_OptionButton", OnClick_OptionButton);
}

void Scene_Title::OnStart() {
  const MainSystem& main = MainSystem::Instance();
  SoundSystem::Instance().PlayBGM("day");
  // May be empty, as Scene_Update goes on without a title bundle that cannot be had; the layout's
  // own picture is then left alone.
  if (main.ImageTitle) {
    const Ref<Image> picture = Find<Image>("titleImage");
    picture->SetSprite(main.ImageTitle);
    picture->UseNativeSize();
  }
  Find<Label>("textVersion")
      ->SetText(Format("Ver {0}.{1}", main.ClientVersionString, NameOf(main.isMode)));
  Find<Label>("textContent")->SetText(Format("Content.{0}", SettingText("contentVersion")));
  Find("buttonLanguage")->SetActive(HasLanguageChoice());
  Find("ButtonPushTest")->SetActive(main.isMode == Enums::GameMode::T);
  OnCompleteTerms();
}

void Scene_Title::OnCompleteTerms() {
  Owner().Require<CheckNotice>()->GetNoticeData(
      [this](std::vector<Notice> notices) { OnCompleteCheckNotice(std::move(notices)); });
}

void Scene_Title::OnCompleteCheckNotice(std::vector<Notice> notices) {
  if (notices.empty()) return ConnectGameService();
  Ui().OpenNotice(std::move(notices), Guard([this] { ConnectGameService(); }), false);
}

void Scene_Title::ConnectGameService() {
  GameServies_Manager::Instance().ConnectGameService({});
  // Not before: notices that came during the login would go with this scene, the back key locked.
  Find("Controls")->SetActive(true);
}

void Scene_Title::OnClick_GameStart() {
  // Without a UUID there is no account to log in with, so the choice between a new game and a
  // saved one appears in place of the start button.
  if (MainSystem::Instance().Info.UUID.empty()) return ShowNewGamePanel(true);
  OnCompleteLoginAccount();
}

void Scene_Title::ShowNewGamePanel(bool shown) {
  Find("NewGamePanel")->SetActive(shown);
  Find("ButtonStart")->SetActive(!shown);
}

void Scene_Title::OnClick_NewGame() {
  PlaySE("touch");
  Ui().OpenSelectAccount(false, Guard([this](bool picked, AcccountLinkBenderType type) {
                           // Only NONE goes on to a nickname; a cancelled choice or any other type
                           // ends here.
                           if (picked && type == AcccountLinkBenderType::NONE) CreateNickname();
                         }));
}

void Scene_Title::CreateNickname() {
  // Tests and sets the flag in one step, so a second tap while the input is open does nothing.
  // Each answer, a cancel included, clears it, or the input could not be opened again.
  if (std::exchange(isGameNewGame_, true)) return;
  AskForNickname(Guard([this](bool confirmed, const std::string& nickname) {
    isGameNewGame_ = false;
    if (confirmed && AcceptNicknameOrTell(nickname)) CreateAccountFromServer(nickname);
  }));
}

void Scene_Title::CreateAccountFromServer(const std::string& nickname) {
  Ui().ShowLoading(true);
  Ajax_Account::CreateAccount(AcccountLinkBenderType::NONE, nickname, {}, Guard([this](bool ok) {
                                Ui().ShowLoading(false);
                                if (!ok) return ShowAlert(kServerFailed);
                                OnCompleteLoginAccount();
                              }));
}

void Scene_Title::OnClick_LoadGame() {
  PlaySE("touch");
  const auto answer = [this](bool picked, AcccountLinkBenderType type) {
    if (picked && type == AcccountLinkBenderType::BRIMLOFT_LOGIN_TICKET) OpenInputLoginCode();
  };
  Ui().OpenSelectAccount(true, Guard(answer));
}

void Scene_Title::OpenInputLoginCode() {
  Ui().OpenInputText(Text(kLoginCodeTitle), Text(kLoginCodeMessage), "",
                     Guard([this](bool confirmed, const std::string& code) {
                       if (confirmed) LoginWithCode(Trim(code));
                     }));
}

void Scene_Title::LoginWithCode(std::string_view code) {
  Ui().ShowLoading(true);
  // The view may point to a text that lives only as long as this call, so the code is copied into
  // a string for the request.
  Ajax_Account::LoginAccount(AcccountLinkBenderType::BRIMLOFT_LOGIN_TICKET,
                             {{Enums::BenderData::LoginTicket, std::string(code)}},
                             Guard([this](bool ok) {
                               Ui().ShowLoading(false);
                               if (!ok) return ShowAlert(kLoginCodeRefused);
                               OnCompleteLoginAccount();
                             }));
}

// Needs UserKey and UUID in MainSystem's Info, and gives them to HttpManager before the first
// loading request goes out. Hiding the new-game panel also brings the start button back, which the
// player needs to try again after a failed load.
void Scene_Title::OnCompleteLoginAccount() {
  const UserInfo& identity = MainSystem::Instance().Info;
  ShowNewGamePanel(false);
  HttpManager::Instance()->SetUserSessionInfo(identity.UserKey, identity.UUID);
  loadDataPanel_->SetActive(true);
  Find<Label>("loadDataText")->SetText("Connecting Start");
  LoadingGameData();
}

// Starts the one step that dataLoadCount_ points at. 0 is the login, 1 to 15 are kLoads[0] to
// kLoads[14], and 16 sets the clock; the label shows one more, from 1 to 17. A call added to
// kLoads moves the clock step on by itself, since the bound is the size of the table.
void Scene_Title::LoadingGameData() {
  Ui().ShowLoading(true);
  Find<Label>("loadDataText")->SetText(Format("Connecting...{0}", dataLoadCount_ + 1));
  const auto next = Guard([this](bool result) { ResultLoadingGameData(result); });
  // The login alone takes a second callback, for an account that the server no longer has.
  if (dataLoadCount_ == 0) {
    Ajax_UserData::LoginAccount(next, Guard([this] { ResetAccount(); }));
  } else if (dataLoadCount_ <= std::size(kLoads)) {
    kLoads[dataLoadCount_ - 1](next);
  } else {
    TimeSys::Instance().InitClock(Guard([this] { OnCompleteInitServerTime(); }));
  }
}

// A failed step gives up the whole run. StopLoading sets the count to 0, so the next try also
// repeats the steps that had succeeded. On success the count must go up before LoadingGameData, or
// the same step would run again.
void Scene_Title::ResultLoadingGameData(bool result) {
  if (!result) {
    StopLoading();
    return ShowAlert(kServerFailed);
  }
  ++dataLoadCount_;
  LoadingGameData();
}

void Scene_Title::StopLoading() {
  loadDataPanel_->SetActive(false);
  dataLoadCount_ = 0;
  Ui().ShowLoading(false);
}

void Scene_Title::OnCompleteInitServerTime() {
  StopLoading();
  GoToTitleScene();
}

void Scene_Title::GoToTitleScene() {
  MainSystem& main = MainSystem::Instance();
  Tuto_Manager::Instance().InitTutorial();
  main.LoadLesserShop();
  main.LoadCarpenterShop();
  main.LoadAutoDeleteContent();
  main.LoadTicketListData();
  main.LoadRateMyApp();
  Db().LoadEventData();
  main.LoadScene("Game");
}

// Contact leaves the saved identity alone, so a later start tries the same account. Reset forgets
// it before the client restarts, or the restarted game would try to log in with it again.
void Scene_Title::ResetAccount() {
  const auto answer = [this](const std::string& button) {
    StopLoading();
    if (button == Text(kContactButton)) return WebView_Manager::Instance().ShowContact();
    ForgetAccount();
    RestartClient();
  };
  Ui().OpenSelectButtons(Text(kAccountGone, MainSystem::Instance().Info.ServiceSerial),
                         {Text(kContactButton), Text(kResetButton)}, Guard(answer), 1);
}

void Scene_Title::OnClick_OptionButton(std::string_view type) {
  PlaySE("touch");
  // These three entries share the forum link. A type not listed here only plays the sound.
  if (type == "notice" || type == "contact" || type == "help") {
    WebView_Manager::Instance().OpenURL(Engine::Get().GetSettings().forum_link);
  } else if (type == "terms") {
    Ui().OpenTerms(true, {});
  }
}

void Scene_Title::OnClick_SelectLanguage() {
  PlaySE("touch");
  Ui().OpenSelectLanguage(ChangeLanguage);
}

void Scene_Title::OnClick_PushTest() {
  constexpr int kSecondsAhead = 10;
  Ui().OpenDialogue("Test LocalNotification", [] {
    PushManager::Instance().SetLocalPush(kSecondsAhead, "Test", "Test Test!!", "TestLocalPush");
  });
}

}  // namespace plumtail
