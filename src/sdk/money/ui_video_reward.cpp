/*
 * Runs the video button from the tap to the gift. A tap checks the daily cap and the charges, asks
 * for confirmation, reports the play to the server, shows the video, and only then spends a charge
 * and looks for mail. Each stage starts the next from its callback, and a stage that fails turns
 * the refresh back on and spends nothing. The record is kept in local storage, and isUpdate
 * decides whether the once-a-second refresh may touch it.
 */
#include "sdk/money/ui_video_reward.h"

#include "base/cipher.h"
#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/save/record_codec.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/clock.h"
#include "engine/widgets/button.h"
#include "net/calls/ajax_update_game_data.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

// The saved record is found by this key, so a new key makes the game start a fresh record.
constexpr char SaveKey[] = "VideoRewardData1";

constexpr TextId kHead{"167"};
constexpr TextId kCapReached{"100"};
constexpr TextId kNoCharge{"101"};
constexpr TextId kVideoDone{"102"};
constexpr TextId kRequestFailed{"request_2"};

int32_t ServerPlayCount() { return MainSystem::Instance().Counts.TapjoyADPlayCount; }

}  // namespace

void UI_VideoReward::OnCreate() {
  Handle("OnClick_VideoReward", [this] { OnClick_VideoReward(); });
  if (const auto button = Owner().Get<Button>()) button->OnTap([this] { OnClick_VideoReward(); });
}

void UI_VideoReward::OnStart() {
  // The rules must be read before the record is loaded, since a new record takes its charges from
  // playCountLimit and the catching up uses them too.
  rules_ = {.playCountMax = SettingInt("video_reward_max_day"),
            .playCountLimit = SettingInt("video_reward_max_counter"),
            .playCountCooltime = SettingInt("video_reward_cooltime")};
  LoadVideoRewardData();
  // The limit may be lower than when the record was saved: with 5 charges saved and a limit of 3,
  // the player goes on with 3.
  videoReward.nowChargeCount = std::min(videoReward.nowChargeCount, rules_.playCountLimit);
  SetChargeCount();
}

// When no saved record can be read, a new one starts with the server's play count and full
// charges, and is saved at once. A single `now` serves all three times, so they can't differ by a
// moment.
void UI_VideoReward::LoadVideoRewardData() {
  const auto bytes = DecodeBase64(MainSystem::LoadLocal_String(SaveKey, ""));
  if (const auto saved = DeserializeRecord<VideoRewardData>(bytes.value_or(""))) {
    videoReward = *saved;
    return;
  }
  const DateTime now = Now();
  videoReward = {ServerPlayCount(), rules_.playCountLimit, now, now, now};
  SaveVideoRewardData();
}

void UI_VideoReward::SaveVideoRewardData() const {
  MainSystem::SaveLocal_String(SaveKey, EncodeBase64(SerializeRecord(videoReward)));
}

void UI_VideoReward::OnPause(bool paused) {
  // Time has passed while the game was paused, so coming back first catches the record up and then
  // lets the refresh run again.
  if (!paused) return SetChargeCount();
  isUpdate = false;
}

void UI_VideoReward::SetChargeCount() {
  if (videoReward.CatchUp(Now(), rules_)) SaveVideoRewardData();
  isUpdate = true;
}

// Not a routine, which would end for good the first time that the button is hidden.
void UI_VideoReward::OnFrame() {
  const double now = Clock::Get().GameSeconds();
  if (now < next_refresh_) return;
  // Counts from this frame, not from the planned moment: a refresh at 10.4 makes the next one due
  // at the first frame from 11.4 on. A long frame is thus followed by one refresh, not by several.
  next_refresh_ = now + 1;
  if (isUpdate && videoReward.Refresh(Now(), rules_)) SaveVideoRewardData();
}

void UI_VideoReward::OnClick_VideoReward() {
  const std::string head = Text(kHead, rules_.playCountMax, videoReward.playCount);
  // The cap is tested before the charges, so a player who has reached it is told so and isn't
  // given a waiting time that would not help.
  if (videoReward.playCount >= rules_.playCountMax) {
    PlaySE("alert");
    return Ui().OpenDialogue(head + Text(kCapReached));
  }
  if (videoReward.nowChargeCount <= 0) {
    PlaySE("alert");
    return Ui().OpenDialogue(head + Text(kNoCharge, LeftTime(videoReward.nextCooltime - Now())));
  }
  // Stops the refresh before the question opens. Each way out of the flow has to set isUpdate
  // again, or the charges would stop refilling.
  isUpdate = false;
  Ui().OpenConfirm(head, Guard([this](bool yes) { OnCompleteConfirmAD(yes); }));
}

void UI_VideoReward::OnCompleteConfirmAD(bool yes) {
  if (!yes) {
    isUpdate = true;
    return;
  }
  PlaySE("touch");
  Ui().ShowLoading(true);
  LogInfo("OnCompleteConfirmAD");
  // The server is asked before the video starts, so a failed request ends the flow without showing
  // one.
  Ajax_UpdateGameData::TapjoyADPlayCount(
      Guard([this](bool ok) { OnCompleteTapjoyADPlayCount(ok); }));
}

void UI_VideoReward::OnCompleteTapjoyADPlayCount(bool ok) {
  if (!ok) {
    isUpdate = true;
    Ui().ShowLoading(false);
    PlaySE("alert");
    return Ui().OpenDialogue(Text(kRequestFailed));
  }
  // No charge has been spent at this point, so there is none to give back. New ads are requested
  // for the next try.
  const auto failed = [this] {
    isUpdate = true;
    Ui().ShowLoading(false);
    GameAdManager::Instance().RequestAds();
  };
  GameAdManager::Instance().ShowVideo(Guard([this] { OnVideoWatched(); }), Guard(failed));
}

void UI_VideoReward::OnVideoWatched() {
  // The charge is spent here, and saved before the one-second wait, so closing the game during the
  // wait doesn't bring it back.
  videoReward.UseCharge(Now(), ServerPlayCount(), rules_);
  SaveVideoRewardData();
  Ui().ShowLoading(true);
  After(1, [this] { ShowWarningDialogue(); });
}

void UI_VideoReward::ShowWarningDialogue() {
  Ui().ShowLoading(false);
  // The mail is checked only after the player closes this dialogue, which is also when the refresh
  // resumes.
  Ui().OpenDialogue(Text(kVideoDone), Guard([this] { OnComplteVideoReward(); }));
}

void UI_VideoReward::OnComplteVideoReward() {
  isUpdate = true;
  Ui().CheckMail();
}

}  // namespace plumtail
