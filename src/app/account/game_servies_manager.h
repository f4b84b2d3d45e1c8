#pragma once

#include <cstdint>
#include <string_view>

#include "net/calls/ajax_account.h"

namespace plumtail {

// The platform's game service: the player's identity, leaderboards and achievements. This client
// never signs in to it, so logins fail at once and there is nothing to show or report.
class GameServies_Manager final : public Component {
 public:
  using SignInHandler = Callback<AcccountLinkBenderType, bool, const Ajax_Account::SignIn&>;

  // Made on first use, and kept across scenes.
  static GameServies_Manager& Instance();

  // Whether the device itself has a player signed in.
  bool IsUsableGameService() const;
  // That player's id, name and token.
  void GetToken(AcccountLinkBenderType type, SignInHandler handler) const;

  void ConnectGameService(Callback<bool> handler) const;
  void LoginGameService(AcccountLinkBenderType type, SignInHandler handler) const;
  bool isLogin() const { return false; }

  void DisconnectGameService() {}
  void InitGameServiceLeaderboardAndAchievements() {}
  void ShowLeaderBoard() {}
  void SetLeaderboardScore(int64_t /*point*/) {}
  void ShowAchievements() {}
  void SetAchievement(std::string_view /*achieveID*/, double /*persent*/) {}

 private:
  static inline Ref<GameServies_Manager> instance_;
};

}  // namespace plumtail
