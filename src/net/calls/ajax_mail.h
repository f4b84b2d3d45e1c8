#pragma once

#include <vector>

#include "net/calls/ajax.h"
#include "schema/records.h"

namespace plumtail {

// The mailbox.
class Ajax_Mail final : public Ajax {
 public:
  // The preference that holds the index of the newest mail that the player has seen.
  static constexpr char kLastSeen[] = "MailLastIndex";

  // False, with an empty list, when the server refuses.
  static void GetMailSList(Callback<bool, std::vector<MailBox>> resultHandler);
  // True when there is a mail beyond that one.
  static void CheckMail(Callback<bool> resultHandler);
  // Credits the rewards that the server names.
  static void ReceiveMail(MailBox mail, Callback<bool> resultHandler);
};

}  // namespace plumtail
