#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

struct RewardItem;
struct ServerConfig;
struct UserItem;

// The home scene's buttons: the bottom bar and those along the edges. After each press it asks
// whether the server still admits this client.
class UI_Main_Button final : public Component {
 public:
  // Shows the room's two buttons once the player has come far enough.
  void CheckTutorialFinish();
  void CheckTrophyIcon();
  void UpdateOpenPhotoInfo();
  void CheckDailyRewardButton();

  void OnClick_Buttons(std::string_view name);
  void OnClick_DailyReward() {}
  void ResetIsButton() { isButton_ = false; }

  void OnCompleteCheckConfig(const ServerConfig& config);

  // Completions for trying out a server call: they log its answer and refresh the top bar.
  static void Temp(bool result, const UserItem& item);
  static void Temp(bool result, const RewardItem& reward);
  static void Temp(bool result, const std::vector<UserItem>& items);

 private:
  void OnCreate() override;
  void OnStart() override;
  void Open(std::string_view name);

  Ref<Node> buttonMyRoom_;
  Ref<Node> buttonMyRoomInHouse_;
  // A press was handled less than half a second ago.
  bool isButton_ = false;
};

}  // namespace plumtail
