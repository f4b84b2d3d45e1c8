#pragma once

#include <map>
#include <string>
#include <vector>

#include "schema/records.h"
#include "ui/window.h"

namespace plumtail {

class UI_MailBox_Slot;

// Lists the player's mail, the newest first, and shows the rewards of a received one in a chain of
// popups.
class UI_MailBox final : public Window {
 public:
  void OnClick_Mail(UI_MailBox_Slot& slot);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void ShowList(std::vector<MailBox> mailList);
  // A message is a key of the mail texts, the id of a text, or the words themselves.
  std::string Translate(const std::string& message) const;

  void Receive();
  void OnReceived(bool ok);
  void ShowNextReward();
  void OnRewardClosed();

  std::map<std::string, std::string> mailTextDic_;
  // Of those not yet received.
  int mailCount_ = 0;
  Ref<UI_MailBox_Slot> receiveMail_;
  // How many of its rewards have had their turn.
  size_t nowReceiveCount_ = 0;
  // Runs between two popups, behind the cover.
  TaskHandle pause_;
};

}  // namespace plumtail
