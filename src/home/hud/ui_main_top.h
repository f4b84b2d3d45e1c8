#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace plumtail {

class Image;
class Label;

// The home scene's top bar: the player's hearts and stars, each with a way into the store.
class UI_Main_Top final : public Component {
 public:
  Ref<Image> HeartIcon;
  Ref<Image> CashIcon;

  // For any screen that has changed a balance. They do nothing in a scene without the bar.
  static void Refresh();
  // From a point in the world to the bar's icon.
  static void FlyHearts(Vec2 from, int count = 1);
  static void FlyStars(Vec2 from, int count = 1);

  void UpdateUserInfo();
  // "heart" or "cash".
  void OnClick_Store(std::string_view type);

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Label> UserHeartCount_;
  Ref<Label> UserCashCount_;
};

}  // namespace plumtail
