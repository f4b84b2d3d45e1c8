#pragma once

#include <string_view>

#include "schema/enums.h"
#include "ui/window.h"

namespace plumtail {

// Chooses how to start: as a guest for a new game, or with a login code for an old one. The back
// key closes it without an answer.
class UI_SelectAccount final : public Window {
 public:
  // `done` gets false when the close button was pressed.
  void ShowSelectAccountType(Callback<bool, AcccountLinkBenderType> done, bool isLoadGame);

 private:
  void OnCreate() override;
  void OnClick_ButtonAccount(std::string_view type);
  void OnClick_Close();

  Callback<bool, AcccountLinkBenderType> resultHandler_;
  bool isClose_ = false;
};

}  // namespace plumtail
