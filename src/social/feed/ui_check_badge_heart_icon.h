#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// Shows its node "badgeIcon" when a post has hearts to collect. It looks when the scene starts,
// when the player comes back, and when it is asked to.
class UI_CheckBadge_HeartIcon final : public Component {
 public:
  void CheckSNSHeartCount();

 private:
  void OnStart() override { CheckSNSHeartCount(); }
  void OnPause(bool paused) override;
};

}  // namespace plumtail
