#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

// Chooses a language. It uses only the built-in texts, since it may come before the others.
class UI_SelectLanguage final : public Window {
 public:
  // Closing without a choice answers the current language.
  void SelectLanguage(Callback<std::string> done);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void OnClick_ButtonAccount(const Node& button);

  Callback<std::string> resultHandler_;
  std::string selectLang_;
};

}  // namespace plumtail
