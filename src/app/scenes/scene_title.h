#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/notice/check_notice.h"

namespace plumtail {

// The title screen. It shows the notices, finds or creates the player's account, loads what the
// server knows of it, and opens the home scene.
class Scene_Title final : public Component {
 private:
  void OnCreate() override;
  void OnStart() override;

  void OnCompleteTerms();
  void OnCompleteCheckNotice(std::vector<Notice> notices);
  void ConnectGameService();

  void OnClick_GameStart();
  void ShowNewGamePanel(bool shown);

  void OnClick_NewGame();
  void CreateNickname();
  void CreateAccountFromServer(const std::string& nickname);

  void OnClick_LoadGame();
  void OpenInputLoginCode();
  void LoginWithCode(std::string_view code);

  void OnCompleteLoginAccount();
  void LoadingGameData();
  void ResultLoadingGameData(bool result);
  void StopLoading();
  void OnCompleteInitServerTime();
  static void GoToTitleScene();
  void ResetAccount();

  static void OnClick_OptionButton(std::string_view type);
  static void OnClick_SelectLanguage();
  static void OnClick_PushTest();

  Ref<Node> loadDataPanel_;
  // The nickname input is open.
  bool isGameNewGame_ = false;
  size_t dataLoadCount_ = 0;
};

}  // namespace plumtail
