/*
 * Shows the player's two balances and sends flying hearts and stars to their icons. OnCreate finds
 * the widgets, and OnStart gives the icons their sprites and fills in the counts. The static
 * functions look the bar up in the scene on each call, so callers need hold no reference to it.
 */
#include "home/hud/ui_main_top.h"

#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/effects/fx_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {

void UI_Main_Top::Refresh() {
  if (const auto bar = FindInScene<UI_Main_Top>()) bar->UpdateUserInfo();
}

void UI_Main_Top::FlyHearts(Vec2 from, int count) {
  if (const auto bar = FindInScene<UI_Main_Top>()) {
    FX_manager::Instance().ShowHeart(from, bar->HeartIcon->Owner().WorldCenter(), count);
  }
}

// Stars stand for the cash balance, so they fly to the cash icon.
void UI_Main_Top::FlyStars(Vec2 from, int count) {
  if (const auto bar = FindInScene<UI_Main_Top>()) {
    FX_manager::Instance().ShowCash(from, bar->CashIcon->Owner().WorldCenter(), count);
  }
}

void UI_Main_Top::OnCreate() {
  HeartIcon = Find<Image>("HeartIcon");
  CashIcon = Find<Image>("CashIcon");
  UserHeartCount_ = Find<Label>("UserHeartCount");
  UserCashCount_ = Find<Label>("UserCashCount");
  Handle("OnClick_Store", [this](const std::string& type) { OnClick_Store(type); });
}

void UI_Main_Top::OnStart() {
  HeartIcon->SetSprite(MainSystem::Instance().SpriteIcons("heart"));
  CashIcon->SetSprite(MainSystem::Instance().SpriteIcons("cash"));
  UpdateUserInfo();
}

// Copies the balances from MainSystem's User and keeps none itself, so a caller must change User
// before it asks for a refresh.
void UI_Main_Top::UpdateUserInfo() {
  const UserData& user = MainSystem::Instance().User;
  UserHeartCount_->SetText(std::to_string(user.Heart));
  UserCashCount_->SetText(std::to_string(user.Cash));
}

// Any other type plays the sound and opens nothing.
void UI_Main_Top::OnClick_Store(std::string_view type) {
  PlaySE("touch");
  if (type == "cash") Ui().OpenStore(Enums::StoreType::cash);
  if (type == "heart") Ui().OpenStore(Enums::StoreType::heart);
}

}  // namespace plumtail
