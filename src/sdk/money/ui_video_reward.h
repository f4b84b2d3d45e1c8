#pragma once

#include "core/player/video_reward_data.h"
#include "engine/scene/component.h"

namespace plumtail {

// The home screen's video button. A video costs one of a few charges, which refill with time, and
// the server mails a gift for each, up to a daily cap. It answers its own node's button, and the
// message "OnClick_VideoReward".
class UI_VideoReward final : public Component {
 public:
  void OnClick_VideoReward();

  const VideoRewardData& Record() const { return videoReward; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void LoadVideoRewardData();
  void SaveVideoRewardData() const;
  void SetChargeCount();

  void OnCompleteConfirmAD(bool yes);
  void OnCompleteTapjoyADPlayCount(bool ok);
  void OnVideoWatched();
  void ShowWarningDialogue();
  void OnComplteVideoReward();

  VideoRewardData videoReward;
  VideoRewardRules rules_;
  // Whether the refresh may change the record: not while the player is away, or at a video.
  bool isUpdate = false;
  double next_refresh_ = 0;
};

}  // namespace plumtail
