#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

class TextInput;

// Asks for one line of text. However it closes, it answers with what was typed.
class UI_Public_InputText final : public Window {
 public:
  // `defaultText` is only a hint, shown while the field is empty.
  void ShowInputText(const std::string& title, const std::string& message,
                     const std::string& defaultText, Callback<bool, std::string> done);

  void OnClick_Confirm();
  void DestoryUI() override;

 private:
  void OnCreate() override;

  Callback<bool, std::string> ConfirmResultHandler_;
  Ref<TextInput> inputTextBox_;
  bool isConfirm_ = false;
};

}  // namespace plumtail
