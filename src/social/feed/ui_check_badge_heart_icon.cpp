/*
 * Asks EarnedHearts about the posts and stops at the first that has any. The heart that
 * OfferedHearts gives in the first tutorial does not light the badge.
 */
#include "social/feed/ui_check_badge_heart_icon.h"

#include <algorithm>
#include <ranges>

#include "core/main_system.h"
#include "social/feed/post_hearts.h"

namespace plumtail {

void UI_CheckBadge_HeartIcon::CheckSNSHeartCount() {
  const auto posts = MainSystem::Instance().ContentListDataInfo | std::views::values;
  const auto has_hearts = [](const SNSContentInfo& post) { return EarnedHearts(post) > 0; };
  Find("badgeIcon")->SetActive(std::ranges::any_of(posts, has_hearts));
}

void UI_CheckBadge_HeartIcon::OnPause(bool paused) {
  // Hearts are earned by the clock, so some may have become ready during the pause.
  if (!paused) CheckSNSHeartCount();
}

}  // namespace plumtail
