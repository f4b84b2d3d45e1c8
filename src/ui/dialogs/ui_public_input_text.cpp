/*
 * Opens a one-line text prompt and hands its result to a callback. Submitting the field and
 * tapping ButtonOk both run OnClick_Confirm, the one place that sets isConfirm_. The answer itself
 * goes out in DestoryUI, so a close by another way passes the same text with false.
 */
#include "ui/dialogs/ui_public_input_text.h"

#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenInputText(const std::string& title, const std::string& message,
                                      const std::string& defaultText,
                                      Callback<bool, std::string> done) {
  Push<UI_Public_InputText>("SystemUI_InputText")
      ->ShowInputText(title, message, defaultText, std::move(done));
}

void UI_Public_InputText::OnCreate() {
  inputTextBox_ = Find<TextInput>("inputTextBox");
  inputTextBox_->on_submit = [this] { OnClick_Confirm(); };
  OnTap(*this, "ButtonOk", [this] { OnClick_Confirm(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Public_InputText::ShowInputText(const std::string& title, const std::string& message,
                                        const std::string& defaultText,
                                        Callback<bool, std::string> done) {
  Find<Label>("textSubtitle")->SetText(title);
  Find<Label>("textMessage")->SetText(message);
  // Set as the placeholder and not as text, so confirming an untouched field does not answer with
  // defaultText.
  inputTextBox_->SetPlaceholder(defaultText);
  ConfirmResultHandler_ = std::move(done);
  ScaleIn();
}

void UI_Public_InputText::OnClick_Confirm() {
  PlaySE("touch");
  isConfirm_ = true;
  Close();
}

// The handler and the text box are read after Destroy(), so both must stay usable until this
// method returns.
void UI_Public_InputText::DestoryUI() {
  Destroy();
  Call(ConfirmResultHandler_, isConfirm_, inputTextBox_->GetText());
}

}  // namespace plumtail
