#pragma once

#include <array>

#include "core/data/row.h"
#include "ui/window.h"

namespace plumtail {

class ScrollView;
struct RewardItem;

// The achievements in two tabs, to do and done. A tap on one that is reached claims its reward.
class UI_Achievements final : public Window {
 public:
  enum class Tab { ToDo, Done };

  void ShowAchievements(Callback<> done);
  void OnClick_Menu(Tab tab);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void SetDataList();
  void InitSlots();
  void OnCompleteAchieveData(const Row& achievement);
  // The reward is announced even if the window has closed meanwhile.
  static void OnCompleteOpenCollectionReward(Ref<UI_Achievements> window, bool isTownFrame, bool ok,
                                             const RewardItem& reward);
  Rows& RowsOf(Tab tab) { return RewardList_[static_cast<size_t>(tab)]; }

  Callback<> resultHanlder_;
  Ref<ScrollView> scrollView_;
  Tab nowCategory_ = Tab::ToDo;
  std::array<Rows, 2> RewardList_;
};

// One achievement: what it asks for, how far the player is, and its reward.
class UI_Achievements_Slot final : public Component {
 public:
  void InitSlot(const Row& achievement, Callback<const Row&> claim);
  void OnClick_Slot();

 private:
  void OnCreate() override;

  Row AchieveData_;
  Callback<const Row&> resultHandler_;
  bool isComplete_ = false;
  bool isRewarded_ = false;
};

}  // namespace plumtail
