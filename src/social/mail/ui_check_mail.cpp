/*
 * Asks the server for new mail and shows the answer on the mail button's badge. Without that
 * button in the scene the request is skipped, but `done` still runs.
 */
#include "social/mail/ui_check_mail.h"

#include "engine/scene/stage.h"
#include "net/calls/ajax_mail.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::CheckMail(Callback<> done) {
  mailButton_ = FindInScene<UICheckMail>();
  if (!mailButton_) return Call(done);
  Ajax_Mail::CheckMail([button = mailButton_, done = std::move(done)](bool has_new_mail) {
    if (button) button->ShowNewIcon(has_new_mail);
    Call(done);
  });
}

void Interface_Manager::DisableMailNewIcon() {
  if (mailButton_) mailButton_->ShowNewIcon(false);
}

}  // namespace plumtail
