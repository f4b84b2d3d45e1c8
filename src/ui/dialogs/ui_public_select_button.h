#pragma once

#include <string>
#include <vector>

#include "ui/window.h"

namespace plumtail {

class Label;

// A question with a column of answers. It answers with the label of the pressed button, or of the
// button at the cancel index when the back key closes it.
class UI_Public_SelectButton final : public Window {
 public:
  void ShowDialogue(const std::string& text, const std::vector<std::string>& buttonTexts,
                    Callback<std::string> done, Callback<> secondHandler, int cancelIndex);

  void OnClick_Confirm(int index);
  void DestoryUI() override;

 private:
  void OnCreate() override;

  Callback<std::string> ConfirmResultHandler_;
  Callback<> resultHandlerInterfaceManager_;
  std::vector<Ref<Node>> Buttons_;
  std::vector<Ref<Label>> TextButton_;
  int cancelIndex_ = 0;
  bool isTouch_ = false;
};

}  // namespace plumtail
