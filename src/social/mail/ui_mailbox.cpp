/*
 * Fetches the player's mail, lists it and hands out the rewards of the mail that is confirmed.
 * OnCreate loads the mail texts before it asks for the list, because ShowList translates each
 * message with them. A tap leads through the info window to Receive, and then ShowNextReward and
 * OnRewardClosed take turns until the rewards run out. They share receiveMail_ and
 * nowReceiveCount_, which have to be set before the chain starts.
 */
#include "social/mail/ui_mailbox.h"

#include <algorithm>

#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_mail.h"
#include "sdk/money/game_ad_manager.h"
#include "social/mail/ui_mailbox_slot.h"
#include "ui/behind_cover.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kReceived{"103"};
constexpr double kSecondsBetweenRewards = 0.5;

void MarkAsSeen(const std::vector<MailBox>& mails) {
  for (const MailBox& mail : mails) {
    // The stored value is read again for each mail, so the highest index wins in whatever order
    // they come: with 5 stored, the mails 7 and 6 save 7 and skip 6.
    if (mail.Index > Load::LoadLong(Ajax_Mail::kLastSeen)) {
      Save::SaveLong(Ajax_Mail::kLastSeen, mail.Index);
    }
  }
  Ui().DisableMailNewIcon();
}

}  // namespace

void Interface_Manager::OpenMailBox() { Push("MailBoxPanel"); }

void UI_MailBox::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  GameAdManager::Instance().ShowBanner();
  for (const Row& row : Tables().FindData("mail_text", "language", MainSystem::Instance().Lang)) {
    // For a repeated key emplace keeps the first text.
    mailTextDic_.emplace(row["key"], row.Lines("text"));
  }

  const auto show = [this](bool ok, std::vector<MailBox> mails) {
    // A failure doesn't return here, since ShowList also takes the loading panel away.
    if (!ok) ShowAlert();
    MarkAsSeen(mails);
    std::ranges::reverse(mails);
    ShowList(std::move(mails));
  };
  Ajax_Mail::GetMailSList(BehindCover(Guard(show)));
}

void UI_MailBox::ShowList(std::vector<MailBox> mailList) {
  mailCount_ = static_cast<int>(mailList.size());
  Find("loadingPanel")->SetActive(false);
  Find("textNoMailList")->SetActive(mailList.empty());
  Find("mailListPanel")->SetActive(!mailList.empty());

  Node& mailListGrid = Find<ScrollView>("mailListPanel")->Content();
  for (MailBox& mail : mailList) {
    mail.Message = Translate(mail.Message);
    const auto slot = Instantiate<UI_MailBox_Slot>("MailBoxSlot", mailListGrid);
    slot->Show(std::move(mail));
    slot->Owner().Require<Button>()->OnTap([this, slot] { OnClick_Mail(*slot); });
  }
}

std::string UI_MailBox::Translate(const std::string& message) const {
  if (mailTextDic_.contains(message)) return mailTextDic_.at(message);
  return Db().DB_TextByID.Find(message) ? Text(message) : message;
}

void UI_MailBox::OnClick_Mail(UI_MailBox_Slot& slot) {
  // Mail without a reward has nothing to receive, so a tap copies its message.
  if (slot.rewardCount == 0) return CopyAndTell(slot.mailData.Message);
  receiveMail_ = slot;
  Ui().OpenMailBoxInfo(receiveMail_, Guard([this](bool confirmed) {
                         if (confirmed) Receive();
                       }));
}

void UI_MailBox::Receive() {
  Ajax_Mail::ReceiveMail(receiveMail_->mailData,
                         BehindCover(Guard([this](bool ok) { OnReceived(ok); })));
}

void UI_MailBox::OnReceived(bool ok) {
  if (!ok) return OnClick_Close();
  --mailCount_;
  // Hidden and not destroyed, because the chain still reads the rewards from this slot.
  receiveMail_->SetActive(false);
  UI_Main_Top::Refresh();
  nowReceiveCount_ = 0;
  ShowNextReward();
}

void UI_MailBox::ShowNextReward() {
  Ui().ShowLoading(false);
  const std::vector<RewardItem>& rewards = receiveMail_->mailData.RewardItemList;
  while (nowReceiveCount_ < rewards.size()) {
    // Counted before the popup opens, so the next turn starts behind this reward. Of three rewards
    // whose second has no look, the first and the third get a popup.
    const RewardItem& reward = rewards[nowReceiveCount_++];
    const std::optional<RewardLook> look = LookOfMailed(reward);
    if (!look) continue;
    PlaySE("get_item");
    return OpenResult(Text(kReceived, MailedRewardText(reward, *look)), *look,
                      Guard([this] { OnRewardClosed(); }));
  }
  // Reached when no reward is left to show.
  Find("textNoMailList")->SetActive(mailCount_ < 1);
}

void UI_MailBox::OnRewardClosed() {
  Ui().ShowLoading(true);
  pause_ = After(kSecondsBetweenRewards, [this] { ShowNextReward(); });
}

void UI_MailBox::DestoryUI() {
  // A popup's install button closes every window, which ends the chain.
  if (pause_.IsRunning()) Ui().ShowLoading(false);
  pause_.Stop();
  // The banner goes now, since the screen that opens next may show it again.
  SetActive(false);
  Destroy();
}

void UI_MailBox::OnDisable() { GameAdManager::Instance().RemoveBanner(); }

}  // namespace plumtail
