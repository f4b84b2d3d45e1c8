/*
 * Runs the main menu, from opening to the callback that tells its opener it has closed. ShowMenu
 * prepares the entries, asks for the notices and scales the window in. OnClick_Menu then maps an
 * entry's name to another window, a web page or a game service. The notices fetched on opening are
 * kept, because the Notice entry shows that stored list.
 */
#include "home/hud/ui_menu.h"

#include "app/account/game_servies_manager.h"
#include "app/web_view_manager.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/os/desktop.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kHasGameService{"googleplayservice"};
constexpr SettingId kHelpUrl{"help_url"};
constexpr SettingId kCouponUrl{"coupon_url"};
constexpr SettingId kTestCouponUrl{"coupon_url_test"};
constexpr SettingId kMoreGamesUrl{"more_games_url"};
constexpr SettingId kCommunityUrl{"community_url"};

std::string CouponUrl() {
  // Only mode R gets the release address; every other mode uses the test one.
  const bool is_release = MainSystem::Instance().isMode == Enums::GameMode::R;
  return SettingText(is_release ? kCouponUrl : kTestCouponUrl);
}

}  // namespace

void Interface_Manager::OpenMainMenu(Callback<> done) {
  Push<UI_Menu>("MainMenuPanel")->ShowMenu(std::move(done));
}

void UI_Menu::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  Handle("OnClick_Menu", [this](const std::string& name) { OnClick_Menu(name); });
}

void UI_Menu::ShowMenu(Callback<> closed) {
  resultHanlder_ = std::move(closed);
  GameAdManager::Instance().ShowBanner();
  // These entries are hidden every time, while the game service ones depend on a setting. Nothing
  // here shows an entry again once it is hidden.
  HideEntries("hideOnAOS");
  if (!SettingBool(kHasGameService)) HideEntries("hideGameService");
  CheckTrophyIcon();
  // The list comes through a callback, so the button's state is settled when that runs. An empty
  // list hides the button.
  Owner().Require<CheckNotice>()->GetNoticeData([this](std::vector<Notice> notices) {
    noticeData_ = std::move(notices);
    Find("buttonNotice")->SetActive(!noticeData_.empty());
  });
  ScaleIn();
}

void UI_Menu::HideEntries(std::string_view tag) {
  // Only the direct children of the scroll content are compared, so a tag on a deeper node has no
  // effect.
  for (const Ref<Node>& entry : Find<ScrollView>("Entries")->Content().Children()) {
    if (entry->tag == tag) entry->SetActive(false);
  }
}

void UI_Menu::CheckTrophyIcon() {
  Find("alertIconTrophy")->SetActive(ConditionManager::IsHaveAchievements());
}

void UI_Menu::OnClick_Menu(std::string_view name) {
  PlaySE("touch");
  if (name == "Notice") return Ui().OpenNotice(noticeData_, {}, /*isForce=*/true);
  // Rewards may be collected in that window, so the icon is worked out again when its callback
  // runs.
  if (name == "Mission") return Ui().OpenAchievements(Guard([this] { CheckTrophyIcon(); }));
  if (name == "Option") return Ui().OpenOption();
  if (name == "Account") return Ui().OpenAccount();
  if (name == "Collection") return Ui().OpenCollectionPicture();
  if (name == "CollectionSpecial") return Ui().OpenCollectionPictureExtention();
  if (name == "Store") return Ui().OpenStore(Enums::StoreType::cash);
  if (name == "Help") return WebView_Manager::Instance().OpenURL(SettingText(kHelpUrl));
  if (name == "Coupon") return WebView_Manager::Instance().OpenURL(CouponUrl());
  if (name == "Achievements") return GameServies_Manager::Instance().ShowAchievements();
  if (name == "LeaderBoard") return GameServies_Manager::Instance().ShowLeaderBoard();
  // The last two tests need no return: a name equals at most one of the strings.
  if (name == "MoreGames") Desktop::Get().OpenLink(SettingText(kMoreGamesUrl));
  if (name == "Community") Desktop::Get().OpenLink(SettingText(kCommunityUrl));
}

// Undoes the ShowBanner call in ShowMenu, however the menu comes to be disabled.
void UI_Menu::OnDisable() { GameAdManager::Instance().RemoveBanner(); }

void UI_Menu::DestoryUI() {
  Destroy();
  // Runs the callback given to OpenMainMenu. The home buttons use it to update their own trophy
  // icon, which may have gone stale while the menu was open.
  Call(resultHanlder_);
}

}  // namespace plumtail
