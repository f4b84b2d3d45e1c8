#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/database.h"
#include "server/ledger.h"
#include "server/refusal.h"
#include "server/server_content.h"

namespace plumtail::server {

// How long a repeated account creation counts as a retry. It has no account to tell it apart
// from another device's creation, so it cannot be known for longer.
inline constexpr TimeSpan kCreationRetryWindow{40 * TimeSpan::kTicksPerSecond};

// Thrown by a visit with no turn (see Visit::Stored) at its first use of the database.
struct NeedsTurn {};

// What a handler works with during one request.
struct Visit {
  // None while it is answered beside the others' turns, from what was committed: a handler may
  // read and change the player, but what it does with the database waits for the request's turn.
  Database* database;
  const ServerContent& content;
  DateTime now;             // UTC+9.
  std::string fingerprint;  // Of the page and the raw frame.

  // On a user page, the account that was checked. The player is saved unless the handler refuses.
  int64_t account = 0;
  Player& player;
  // As committed, while it is answered beside the others; null when they are not known.
  const std::vector<UserPost>* committed_posts = nullptr;
  // Whether the account's creating request would still be answered as a retry.
  bool creation_kept = true;

  // Throws NeedsTurn when there is none.
  Database& Stored() const;
  // The account's, oldest first.
  std::vector<UserPost> Posts() const;

  void GrantItem(const UserItem& item);
  void Grant(const RewardItem& reward);
  void Grant(const std::vector<RewardItem>& rewards);
  void SendMail(const MailTemplate& mail);
};

}  // namespace plumtail::server
