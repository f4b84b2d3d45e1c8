#pragma once

#include <map>

#include "net/calls/ajax_account.h"
#include "ui/window.h"

namespace plumtail {

// The account's links with sign-in providers, its login code, and its deletion.
class UI_Account final : public Window {
 public:
  void OnChange_GooglePlay() { ToggleLink(AcccountLinkBenderType::GOOGLE_PLAY); }
  void OnChange_AppleID() { ToggleLink(AcccountLinkBenderType::APPLE_GAME_CENTER); }
  void OnChange_Facebook() { ToggleLink(AcccountLinkBenderType::FACEBOOK); }
  // The platform's sign-in has ended.
  void OnCompleteConnectGameService(AcccountLinkBenderType type, bool ok,
                                    const Ajax_Account::SignIn& data);

 private:
  void OnCreate() override;
  void OnStart() override;

  void Refresh();
  void ShowLinks();
  void ToggleLink(AcccountLinkBenderType type);

  void OnClick_GetLoginCode();
  void OnClick_CopyCode();
  void OnClick_DeleteAccount();

  std::map<AcccountLinkBenderType, AccountLink> accountDataList_;
};

}  // namespace plumtail
