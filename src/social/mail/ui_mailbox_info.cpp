/*
 * Shows what a mail holds and reports whether the player confirmed. ShowMailboxInfo keeps the
 * handler and fills the slots that the window already has. The answer goes out in DestoryUI, so a
 * window closed without confirming answers false.
 */
#include "social/mail/ui_mailbox_info.h"

#include "base/format.h"
#include "base/log.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "social/mail/ui_mailbox_slot.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenMailBoxInfo(Ref<UI_MailBox_Slot> mail, Callback<bool> done) {
  Push<UI_MailBoxInfo>("MailBoxInfoPanel")->ShowMailboxInfo(*mail, std::move(done));
}

void UI_MailBoxInfo::OnCreate() {
  OnTap(*this, "ButtonConfirm", [this] { OnClick_Confirm(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_MailBoxInfo::ShowMailboxInfo(const UI_MailBox_Slot& mail, Callback<bool> handler) {
  resultHanlder_ = std::move(handler);
  const std::vector<Ref<Node>> slots = Find("rewarditemSlot")->Children();
  size_t filled = 0;
  for (const RewardItem& reward : mail.mailData.RewardItemList) {
    const std::optional<RewardLook> look = LookOfMailed(reward);
    if (!look) continue;
    // Rewards without a look take no slot. With four slots, four listed rewards fit, and a fifth
    // is logged and ends the list.
    if (filled == slots.size()) {
      LogWarning("Mail {} has more rewards than can be listed", mail.mailData.Index);
      break;
    }
    Node& slot = *slots[filled++];
    slot.SetActive(true);
    slot.Find<Image>("rewarditemInfoIcons")->SetSprite(look->icon);
    slot.Find<Label>("rewarditemInfoNames")->SetText(look->name);
    slot.Find<Label>("rewarditemInfoCounts")->SetText(Format("x{0}", reward.ItemCount));
  }
  ScaleIn();
}

void UI_MailBoxInfo::OnClick_Confirm() {
  // Set before Close(), because DestoryUI passes the flag on.
  isConfirm_ = true;
  PlaySE("touch");
  Close();
}

void UI_MailBoxInfo::DestoryUI() {
  Destroy();
  Call(resultHanlder_, isConfirm_);
}

}  // namespace plumtail
