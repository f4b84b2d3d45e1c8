/*
 * Looks its two labels up once and rewrites them from the user's balances every frame, starting at
 * creation so that they open filled.
 */
#include "home/items/purse.h"

#include "core/main_system.h"
#include "engine/widgets/label.h"

namespace plumtail {

void Purse::OnCreate() {
  hearts_ = Find<Label>("PurseHearts");
  stars_ = Find<Label>("PurseStars");
  OnFrame();
}

void Purse::OnFrame() {
  const UserData& user = MainSystem::Instance().User;
  hearts_->SetText(std::to_string(user.Heart));
  stars_->SetText(std::to_string(user.Cash));
}

}  // namespace plumtail
