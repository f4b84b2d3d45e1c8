#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

// Picks a number from 0 to 9999 with step buttons. It opens with the number as it is given, even
// one outside that range, and cancelling answers that number, unconfirmed; the back key gives no
// answer at all.
class UI_Public_InputNumber final : public Window {
 public:
  void ShowInputNumber(const std::string& message, int defaultNumber, Callback<int, bool> done);

  void OnChange_WalletNumber(int add);
  void OnClick_ResetWalletNumber();
  void OnClick_Close();
  // 1 is yes.
  void OnClick_Confirm(int value);

 private:
  void OnCreate() override;
  void ScaleAnswerButtons(float scale);
  void ShowDigits();

  Callback<int, bool> ConfirmResultHandler_;
  int setNumber_ = 0;
  int prevNumber_ = 0;
};

}  // namespace plumtail
