/*
 * Handles the presses of the home scene's buttons and keeps a few of their icons and counts
 * current. A press arrives as a name at OnClick_Buttons, which drops it if another came just
 * before, and otherwise passes it to Open to bring up the matching window. Once the tutorials are
 * complete, the press also fetches the server's config, and OnCompleteCheckConfig may answer with
 * a dialog that leads to a restart or to the store page. The static Temp functions stand apart
 * from this path and use no state of the component.
 */
#include "home/hud/ui_main_button.h"

#include <algorithm>

#include "app/update/check_config.h"
#include "base/log.h"
#include "collection/trip/game_manager.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "engine/os/desktop.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "sdk/money/game_ad_manager.h"
#include "social/feed/sns_manager.h"
#include "social/feed/ui_check_badge_heart_icon.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kUpgradeClient{"upgrade_client"};
constexpr TextId kUpgradeContent{"upgrade_content"};
constexpr SettingId kContentVersion{"contentVersion"};
constexpr SettingId kRoomSystemEnable{"room_system_enable"};

constexpr double kSecondsBetweenPresses = 0.5;
// The buttons whose press also looks for hearts in the feed.
constexpr std::string_view kRefreshHeartBadge[] = {"trip", "store", "itemShop", "item",
                                                   "mail", "menu",  "offerwall"};

bool AreTutorialsComplete() { return Tuto_Manager::Instance().AreTripTutorialsComplete(); }

void ShowOfferwall() {
  GameAdManager::Instance().ShowVideo([] { Ui().CheckMail(); },
                                      [] { GameAdManager::Instance().RequestAds(); });
}

// The dialog has a single button, so the answer's text is ignored and `then` runs whatever it
// holds.
void Tell(const std::string& text, Callback<> then) {
  Ui().OpenSelectButtons(
      text, {"OK"}, [then = std::move(then)](const std::string&) { then(); }, 0);
}

void GoTitle() { RestartClient(); }

void GoStore() { Desktop::Get().OpenLink(MainSystem::Instance().market_url); }

}  // namespace

void UI_Main_Button::OnCreate() {
  buttonMyRoom_ = Find("buttonMyRoom");
  // This button is looked up from the stage's root, not below this component's own node. Its tap
  // goes through OnClick_Buttons like the others, so it shares their half-second lock.
  buttonMyRoomInHouse_ = Stage::Get().Root().Find("buttonMyRoomInHouse");
  buttonMyRoomInHouse_->Require<Button>()->OnTap(Guard([this] { OnClick_Buttons("roomEdit"); }));
  Handle("OnClick_Buttons", [this](const std::string& name) { OnClick_Buttons(name); });
}

void UI_Main_Button::OnStart() {
  CheckTutorialFinish();
  CheckTrophyIcon();
  Find<Image>("OpenPhoto")->SetSprite(MainSystem::Instance().SpriteIcons("level"));
  UpdateOpenPhotoInfo();
}

// Before the tutorials are complete the room button is hidden. After that, and with the room
// unlocked, the room_system_enable setting decides. If the room is still locked, neither branch
// runs and the button keeps the state it had.
void UI_Main_Button::CheckTutorialFinish() {
  if (!AreTutorialsComplete()) {
    buttonMyRoom_->SetActive(false);
  } else if (ConditionManager::IsRoomUnlocked()) {
    buttonMyRoom_->SetActive(SettingBool(kRoomSystemEnable));
  }
  // The button in the house copies the first one's state, so this has to come after the branches
  // above.
  buttonMyRoomInHouse_->SetActive(buttonMyRoom_->IsActive());
}

void UI_Main_Button::CheckTrophyIcon() {
  Find("alertIconTrophy")->SetActive(ConditionManager::IsHaveAchievements());
}

void UI_Main_Button::UpdateOpenPhotoInfo() {
  Find<Label>("OpenPhotoCount")->SetText(std::to_string(OpenedPictureCount()));
}

void UI_Main_Button::CheckDailyRewardButton() {
  // The button may be absent from the layout, hence TryFind and the null test. If it is there, it
  // is only ever hidden here.
  if (const Ref<Node> button = Owner().TryFind("buttonDailyReward")) button->SetActive(false);
}

void UI_Main_Button::OnClick_Buttons(std::string_view name) {
  // Reads the old flag and sets it in one step. A dropped press does not extend the wait: of
  // presses at 0.0, 0.3 and 0.6 seconds, the first and the third are handled, because the timer
  // from the first clears the flag at 0.5.
  if (std::exchange(isButton_, true)) return;
  After(kSecondsBetweenPresses, [this] { ResetIsButton(); });
  PlaySE("touch");
  Open(name);

  // During the tutorials a press still opens its window, but no config is fetched, so none of the
  // server's dialogs can come up.
  if (!AreTutorialsComplete()) return;
  CheckTrophyIcon();
  Owner().Require<CheckConfig>()->CheckConfigFile(
      Guard([this](const ServerConfig& config) { OnCompleteCheckConfig(config); }));
}

void UI_Main_Button::Open(std::string_view name) {
  // The heart check comes before the window opens. The names "sns", "roomEdit" and "my_info" are
  // not in the list and skip it.
  if (std::ranges::count(kRefreshHeartBadge, name) > 0) {
    Find<UI_CheckBadge_HeartIcon>("Button_SNS")->CheckSNSHeartCount();
  }
  if (name == "trip") {
    FindInScene<Game_Manager>()->CheckGameValueOnServer();
    Ui().OpenTicketList();
  } else if (name == "sns") {
    FindInScene<SNS_Manager>()->StartSNS();
    FindInScene<Game_Manager>()->CheckGameValueOnServer();
  } else if (name == "roomEdit") {
    // The tutorials are tested here as well as in CheckTutorialFinish, so the editor stays closed
    // even if a press gets through. A name that matches no branch opens nothing, though it has
    // already played the sound and started the wait.
    if (AreTutorialsComplete()) Ui().OpenRoomEditor();
  } else if (name == "store") {
    Ui().OpenStore(Enums::StoreType::cash);
  } else if (name == "itemShop") {
    Ui().OpenStore(Enums::StoreType::item);
  } else if (name == "item") {
    Ui().OpenItemInventory(/*isOnlyDecomposite=*/false);
  } else if (name == "mail") {
    Ui().OpenMailBox();
  } else if (name == "my_info") {
    Ui().OpenSNSMyInfo(/*reOpenSNS=*/false);
  } else if (name == "menu") {
    Ui().OpenMainMenu(Guard([this] { CheckTrophyIcon(); }));
  } else if (name == "offerwall") {
    ShowOfferwall();
  }
}

// The tests run from the gravest to the mildest and at most one dialog appears. Without a config
// file there is nothing to compare, so that case leaves first. The content version is tested for
// inequality, so a lower number on the server prompts a restart just as a higher one does.
void UI_Main_Button::OnCompleteCheckConfig(const ServerConfig& config) {
  if (config.isNoneFile) return;
  if (!config.ServerStateLive) return Tell(config.ServerStateString, GoTitle);
  if (config.isUpdateClient) return Tell(Text(kUpgradeClient), GoStore);
  if (config.ContentsVertion != SettingText(kContentVersion)) Tell(Text(kUpgradeContent), GoTitle);
}

void UI_Main_Button::Temp(bool result, const UserItem& item) { Temp(result, std::vector{item}); }

// Both single-item forms end in the vector form below: a reward becomes a UserItem with the same
// id and count, then a list of one.
void UI_Main_Button::Temp(bool result, const RewardItem& reward) {
  Temp(result, UserItem{reward.ItemId, reward.ItemCount});
}

void UI_Main_Button::Temp(bool result, const std::vector<UserItem>& items) {
  LogInfo("Result: {}", result);
  for (const UserItem& item : items) LogInfo("Item {} x{}", item.Id, item.Count);
  // The bar is redrawn whether `result` is true or false.
  UI_Main_Top::Refresh();
}

}  // namespace plumtail
