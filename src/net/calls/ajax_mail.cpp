/*
 * Lists the mailbox, checks it for unseen mail and collects a mail's rewards; only the last of
 * these changes the player's state.
 */
#include "net/calls/ajax_mail.h"

#include "core/save/plain_store.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/mail.h"

namespace plumtail {

void Ajax_Mail::GetMailSList(Callback<bool, std::vector<MailBox>> resultHandler) {
  Ask(UserMailBoxRequest(), [resultHandler](const auto& answer, const auto&) {
    const bool ok = answer.ResultNumber == 0;
    Call(resultHandler, ok, ok ? answer.MailBoxList : std::vector<MailBox>());
  });
}

void Ajax_Mail::CheckMail(Callback<bool> resultHandler) {
  Ask(UserMailBoxCheckRequest(), [resultHandler](const auto& answer, const auto&) {
    // The comparison is strict: with 7 stored, a LastIndex of 7 gives false and 8 gives true. A
    // refusal also gives false. The stored index is not moved here.
    Call(resultHandler, answer.ResultNumber == 0 && answer.LastIndex > Load::LoadLong(kLastSeen));
  });
}

void Ajax_Mail::ReceiveMail(MailBox mail, Callback<bool> resultHandler) {
  Send(UserMailBoxAcquireRequest{.MailBox = std::move(mail)}, resultHandler,
       [](const auto& answer) { std::ranges::for_each(answer.RewardItemList, Credit); });
}

}  // namespace plumtail
