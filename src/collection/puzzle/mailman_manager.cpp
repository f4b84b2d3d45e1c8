/*
 * Shows or hides the mailman's button and its alert on the home map. OnStart begins a routine that
 * compares the clock with the player's two mailman times once a second. The routine also reads
 * isCondition_ each time, so a later CheckMailmanEnable takes effect at its next pass.
 */
#include "collection/puzzle/mailman_manager.h"

#include "collection/puzzle/puzzle_condition_manager.h"
#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "engine/widgets/button.h"
#include "ui/interface_manager.h"
#include "ui/views/shopkeeper.h"

namespace plumtail {
namespace {

constexpr SettingId kIsEnabled{"mailman_enable"};
constexpr SettingId kConditionType{"mailman_show_condition"};
constexpr SettingId kConditionId{"mailman_show_condition_id"};
constexpr SettingId kConditionValue{"mailman_show_condition_value"};
constexpr SettingId kFirstMeeting{"mailman_event_id"};

}  // namespace

void Mailman_Manager::OnCreate() {
  mailmanOnMap_ = Find("buttonMailman");
  mailmanAlert_ = Find("mailmanAlert");
  OnTap(*this, "buttonMailman", [this] { OnClick_OpenMailman(); });
  mailmanOnMap_->SetActive(false);
  mailmanAlert_->SetActive(false);
}

void Mailman_Manager::OnStart() {
  if (!SettingBool(kIsEnabled) || !Tuto_Manager::Instance().AreTripTutorialsComplete()) return;
  CheckMailmanEnable();
  if (isCondition_) ComeAndGo();
}

void Mailman_Manager::CheckMailmanEnable() {
  // The configured condition must hold and some open puzzle must still be unfinished.
  isCondition_ =
      ConditionManager::CheckCondition(SettingText(kConditionType), SettingText(kConditionId),
                                       SettingText(kConditionValue)) &&
      PuzzleConditionManager::isNotCompletePuzzle();
}

Routine Mailman_Manager::ComeAndGo() {
  const UserData& user = MainSystem::Instance().User;
  while (true) {
    const bool has_free_piece = Now() >= user.PuzzleCooltime;
    // With a hide time of 12:05 and a cooltime of 12:30, he is shown until 12:05, gone until
    // 12:30, then back with the alert, and stays until the cooltime moves on.
    mailmanOnMap_->SetActive(isCondition_ && (has_free_piece || Now() < user.MailmanHideTime));
    mailmanAlert_->SetActive(isCondition_ && has_free_piece);
    co_await Seconds(1);
  }
}

void Mailman_Manager::OnClick_OpenMailman() {
  GreetOnce(kFirstMeeting, Guard([] { Ui().OpenMailman(); }));
}

}  // namespace plumtail
