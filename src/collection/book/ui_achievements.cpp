/*
 * Shows the collection achievements in two tabs and claims their rewards. The rows are sorted into
 * the tabs when the window opens and again after each successful claim, and the list is then
 * rebuilt from the tab in view. A tap on a reached slot hands its row back to the window, which
 * reports the achievement, asks the server for the reward and announces it on the reply. The reply
 * handler is static and holds the window by a Ref that it tests, so it can finish without one.
 */
#include "collection/book/ui_achievements.h"

#include "app/account/game_servies_manager.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_collection_item.h"
#include "sdk/publisher/trackers/attribution_tracker.h"
#include "sdk/publisher/trackers/tracker_mgr.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/views/reward_look.h"

namespace plumtail {
namespace {

constexpr TextId kAlreadyTaken{"169"};
constexpr TextId kNotReached{"170"};
constexpr TextId kReceived{"171"};
constexpr TextId kWithTownFrame{"176"};
constexpr TextId kOfferProfile{"177"};
constexpr TextId kToProfile{"217"};

bool IsTaken(const Row& achievement) {
  return MainSystem::Instance().GetCollectionReward(achievement.Int("id"));
}

// Just a consumable takes its item id from the row. Hearts and stars go with id 0, and any other
// kind becomes NONE but keeps its count.
RewardItem RewardOf(const Row& achievement) {
  const RewardTypes type = ToRewardType(achievement["reward_item_type"]);
  const int count = achievement.Int("reward_item_count");
  if (type == RewardTypes::CONSUMABLE_ITEM) return {type, achievement.Int("reward_item_id"), count};
  if (type == RewardTypes::HEART || type == RewardTypes::STAR) return {type, 0, count};
  return {RewardTypes::NONE, 0, count};
}

// A reward that has no look gets a default one, so callers need not handle a missing value.
RewardLook LookOf(const RewardItem& reward) {
  return RewardLook::Of(reward.RewardType, reward.ItemId).value_or(RewardLook{});
}

// False for an achievement that the outside services do not know.
bool ReportToGameService(const Row& achievement) {
  constexpr double kFullyReached = 100;
  const std::string& id = achievement["achievement_android"];
  // A dash in the table stands for no outside id. OnCompleteAchieveData then skips the trackers as
  // well.
  if (id == "-") return false;
  GameServies_Manager::Instance().SetAchievement(id, kFullyReached);
  return true;
}

void ReportToTrackers(const std::string& event) {
  TesserasTrackerMgr::Report([&](AddonBroadcast& trackers) {
    const AttributionClient attribution;
    attribution.Connect();
    attribution.SendEvent(event);
    trackers.OnRecordEvent(event);
  });
}

void CheckTownFrame(bool isTownFrame) {
  if (!isTownFrame) return;
  PlaySE("get_item");
  Ui().OpenConfirm(Text(kOfferProfile), Text(kToProfile), [](bool yes) {
    if (yes) Ui().OpenSNSMyInfo(false);
  });
}

void Announce(const RewardItem& reward, bool isTownFrame) {
  const RewardLook look = LookOf(reward);
  PlaySE("get_item");
  Ui().OpenResultItem(Text(kReceived, look.NameAndCount(reward.ItemCount)), look.icon, look.is_rare,
                      [isTownFrame] { CheckTownFrame(isTownFrame); });
}

}  // namespace

void Interface_Manager::OpenAchievements(Callback<> done) {
  Push<UI_Achievements>("AchievementsPanel")->ShowAchievements(std::move(done));
}

void UI_Achievements::OnCreate() {
  scrollView_ = Find<ScrollView>("listGrid");
  // The handler also hears of a toggle going off and ignores it; the tab that goes on does the
  // switching.
  const auto connect = [this](std::string_view name, Tab tab) {
    Find<Toggle>(name)->OnChange([this, tab](bool on) {
      if (on) OnClick_Menu(tab);
    });
  };
  connect("TabToDo", Tab::ToDo);
  connect("TabDone", Tab::Done);
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Achievements::ShowAchievements(Callback<> done) {
  resultHanlder_ = std::move(done);
  SetDataList();
  InitSlots();
}

// Taken is tested first, so a rewarded achievement stays under done even if its condition no
// longer holds. With 3 claimable, 5 locked and 2 taken rows, the badge shows 3, the count reads
// 2/10 and the to-do tab lists 8, claimable ones first.
void UI_Achievements::SetDataList() {
  Rows claimable, locked, taken;
  for (const Row& row : Db().DB_CollectionRewardByIndex) {
    (IsTaken(row)                            ? taken
     : ConditionManager::CheckCondition(row) ? claimable
                                             : locked)
        .push_back(row);
  }
  Find("countBadge")->SetActive(!claimable.empty());
  Find<Label>("textCountBadge")->SetText(std::to_string(claimable.size()));
  Find<Label>("textCompCount")
      ->SetText(Format("{0}/{1}", taken.size(), Db().DB_CollectionRewardByIndex.size()));

  // The badge has to be set before this, because claimable now takes in the locked rows and is
  // then moved away.
  claimable.insert(claimable.end(), locked.begin(), locked.end());
  RowsOf(Tab::ToDo) = std::move(claimable);
  RowsOf(Tab::Done) = std::move(taken);
}

void UI_Achievements::InitSlots() {
  const Rows& rows = RowsOf(nowCategory_);
  Find("emptyPanel")->SetActive(rows.empty());
  Node& list = scrollView_->Content();
  list.DestroyChildren();
  for (const Row& row : rows) {
    const auto slot = Instantiate<UI_Achievements_Slot>("AchievementSlot", list);
    slot->Owner().name = "Achievement" + row["id"];
    slot->InitSlot(row, [this](const Row& claimed) { OnCompleteAchieveData(claimed); });
  }
}

void UI_Achievements::OnClick_Menu(Tab tab) {
  // Picking the tab in view again keeps the scroll position and the slots as they are.
  if (tab == nowCategory_) return;
  PlaySE("touch");
  nowCategory_ = tab;
  scrollView_->ScrollToTop();
  InitSlots();
}

void UI_Achievements::OnCompleteAchieveData(const Row& achievement) {
  // The value in achievement_ios serves as the event name for the trackers, while the game service
  // is given the one in achievement_android.
  if (ReportToGameService(achievement)) ReportToTrackers(achievement["achievement_ios"]);

  const RewardItem reward = RewardOf(achievement);
  const bool isTownFrame = achievement.Bool("town_frame");
  Ui().ShowLoading(true);
  // The reply gets the town frame flag as a plain value, bound now, so it needs neither the row
  // nor an open window.
  Ajax_CollectionItem::OpenCollectionReward(
      achievement.Int("id"), reward.RewardType, reward.ItemId, reward.ItemCount,
      std::bind_front(OnCompleteOpenCollectionReward, Ref<UI_Achievements>(*this), isTownFrame));
}

void UI_Achievements::OnCompleteOpenCollectionReward(Ref<UI_Achievements> window, bool isTownFrame,
                                                     bool ok, const RewardItem& reward) {
  Ui().ShowLoading(false);
  if (!ok) {
    if (window) window->Close();
    return ShowAlert();
  }
  Announce(reward, isTownFrame);
  UI_Main_Top::Refresh();
  // What follows needs the window; the announcement and the top bar did not. The rows are sorted
  // before the slots are built, since InitSlots reads what SetDataList leaves.
  if (!window) return;
  window->SetDataList();
  window->InitSlots();
}

void UI_Achievements::DestoryUI() {
  Destroy();
  Call(resultHanlder_);
}

void UI_Achievements_Slot::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick_Slot(); });
}

// Both flags are read once here and decide what a later tap does. A slot does not follow changes
// by itself: the window replaces it through InitSlots.
void UI_Achievements_Slot::InitSlot(const Row& achievement, Callback<const Row&> claim) {
  AchieveData_ = achievement;
  resultHandler_ = std::move(claim);
  isComplete_ = ConditionManager::CheckCondition(achievement);
  isRewarded_ = IsTaken(achievement);

  std::string title = achievement.Lines("name");
  if (achievement.Bool("town_frame")) title += '\n' + Text(kWithTownFrame);
  Find<Label>("achieveName")->SetText(title);
  Find<Label>("achieveCondition")->SetText(ConditionManager::StringCondition(achievement));
  Find<Image>("rewardItemIcon")->SetSprite(LookOf(RewardOf(achievement)).icon);
  Find<Label>("rewardCount")->SetText(achievement["reward_item_count"]);

  // A reached row shows its icon, its check and the claim tag. Once it is taken, the tag gives way
  // to the reward check. A row neither reached nor taken shows just the lock.
  Find("achieveIcon")->SetActive(isComplete_);
  Find("lockPanel")->SetActive(!isComplete_);
  Find("achieveChecker")->SetActive(isComplete_);
  // A reached row stays lit once it is taken; only what is still to take says so.
  Find("claimTag")->SetActive(isComplete_ && !isRewarded_);
  Find("rewardChecker")->SetActive(isRewarded_);
}

void UI_Achievements_Slot::OnClick_Slot() {
  // Taken has to be asked before reached, since a taken row is normally reached too and would
  // otherwise be claimed again. The tap repeats the report to the game service but leaves the
  // trackers alone.
  if (isRewarded_) {
    ShowAlert(kAlreadyTaken);
    ReportToGameService(AchieveData_);
  } else if (isComplete_) {
    Call(resultHandler_, AchieveData_);
  } else {
    ShowAlert(kNotReached);
  }
}

}  // namespace plumtail
