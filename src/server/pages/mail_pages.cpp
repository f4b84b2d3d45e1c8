/*
 * Lists, counts and hands out the letters in visit.player.letters. Only ReceiveMail changes them.
 */
#include <algorithm>

#include "schema/messages/mail.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

void ListMail(Visit& visit, const UserMailBoxRequest&, UserMailBoxResponse& response) {
  for (const Letter& letter : visit.player.letters) {
    // The time left is written into the copy in the response. The stored letter keeps its fixed
    // end.
    response.MailBoxList.emplace_back(letter.mail).ExpireTime = letter.expires - visit.now;
  }
}

void CheckMail(Visit& visit, const UserMailBoxCheckRequest&, UserMailBoxCheckResponse& response) {
  const std::vector<Letter>& letters = visit.player.letters;
  // back() must not be called on an empty vector, so without letters LastIndex keeps its default.
  if (!letters.empty()) response.LastIndex = static_cast<int32_t>(letters.back().mail.Index);
  response.Count = static_cast<int32_t>(letters.size());
}

// The request echoes the whole mail, of which only the index is believed.
void ReceiveMail(Visit& visit, const UserMailBoxAcquireRequest& request,
                 UserMailBoxAcquireResponse& response) {
  std::vector<Letter>& letters = visit.player.letters;
  const auto letter = std::ranges::find_if(
      letters, [&](const Letter& held) { return held.mail.Index == request.MailBox.Index; });
  Require(letter != letters.end(), Result::NotFound);
  // Copied out first, because erase destroys the letter and invalidates the iterator. A second
  // request for the same index then finds nothing to grant.
  response.MailIndex = letter->mail.Index;
  response.RewardItemList = letter->mail.RewardItemList;
  letters.erase(letter);
  visit.Grant(response.RewardItemList);
}

}  // namespace

void ServeMailPages(PageTable& pages) { pages.Serve(ListMail, CheckMail, ReceiveMail); }

}  // namespace plumtail::server
