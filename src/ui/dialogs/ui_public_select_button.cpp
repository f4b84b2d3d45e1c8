/*
 * Asks a question over the buttons that the layout provides, and answers with a label's text.
 * OnCreate fills Buttons_ and TextButton_ in the same order, so one index serves both, and
 * ShowDialogue must run before an answer is possible. A tap and a cancel both end in DestoryUI,
 * which reads cancelIndex_.
 */
#include "ui/dialogs/ui_public_select_button.h"

#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenSelectButtons(const std::string& text,
                                          const std::vector<std::string>& buttons,
                                          Callback<std::string> done, int cancelIndex) {
  Push<UI_Public_SelectButton>("SystemUI_SelectButtons")
      ->ShowDialogue(text, buttons, std::move(done), {}, cancelIndex);
}

void UI_Public_SelectButton::OnCreate() {
  Buttons_ = Find("Buttons")->Children();
  for (int i = 0; i < std::ssize(Buttons_); ++i) {
    Buttons_[i]->Require<Button>()->OnTap([this, i] { OnClick_Confirm(i); });
    TextButton_.push_back(Buttons_[i]->Find<Label>("Label"));
  }
}

void UI_Public_SelectButton::ShowDialogue(const std::string& text,
                                          const std::vector<std::string>& buttonTexts,
                                          Callback<std::string> done, Callback<> secondHandler,
                                          int cancelIndex) {
  ConfirmResultHandler_ = std::move(done);
  resultHandlerInterfaceManager_ = std::move(secondHandler);
  cancelIndex_ = cancelIndex;
  Find<Label>("TextDialogue")->SetText(text);
  // The layout sets the upper limit: with four buttons and three texts the fourth is hidden, while
  // a fifth text would be ignored.
  for (size_t i = 0; i < Buttons_.size(); ++i) {
    Buttons_[i]->SetActive(i < buttonTexts.size());
    if (i < buttonTexts.size()) TextButton_[i]->SetText(buttonTexts[i]);
  }
  ScaleIn();
}

void UI_Public_SelectButton::OnClick_Confirm(int index) {
  // Only the first tap passes, so a second one during closing cannot change the answer.
  if (std::exchange(isTouch_, true)) return;
  cancelIndex_ = index;
  PlaySE("touch");
  Find<Label>("TextDialogue")->SetText("");
  // Scaling to zero leaves the label texts in place for DestoryUI to read.
  for (const Ref<Node>& button : Buttons_) button->scale = Vec2(0);
  Close();
}

void UI_Public_SelectButton::DestoryUI() {
  Destroy();
  // at() throws for a cancel index outside the layout's buttons.
  Call(ConfirmResultHandler_, TextButton_.at(cancelIndex_)->GetText());
  Call(resultHandlerInterfaceManager_);
}

}  // namespace plumtail
