#pragma once

#include "ui/window.h"

namespace plumtail {

class UI_MailBox_Slot;

// Lists a mail's rewards, and asks whether to receive them.
class UI_MailBoxInfo final : public Window {
 public:
  void ShowMailboxInfo(const UI_MailBox_Slot& mail, Callback<bool> handler);

  void OnClick_Confirm();
  void DestoryUI() override;

 private:
  void OnCreate() override;

  Callback<bool> resultHanlder_;
  bool isConfirm_ = false;
};

}  // namespace plumtail
