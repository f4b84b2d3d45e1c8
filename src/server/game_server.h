#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/local_server.h"
#include "server/one_at_a_time.h"
#include "server/page_table.h"

namespace plumtail::server {

// The game's pages, without the HTTP around them: checks who asks, spots retries, and runs each
// request in one transaction. Any thread may call it. A request waits for its turn at the
// database only when it writes, or reads more than the account and its player: the others are
// answered side by side from what the last commits left (see Database::Glance).
class GameServer {
 public:
  explicit GameServer(const LocalServer::Options& options);

  // None for an unknown page. Throws ProtocolError for a body that is not a frame. What it answers
  // has been committed.
  std::optional<std::string> Answer(std::string_view page, std::string_view body);

 private:
  DateTime Now() const;
  // None when the request needs its turn: when what it needs is not known without SQL, or when it
  // would change anything.
  std::optional<Reply> AnswerBeside(const Call& call, const std::string& fingerprint);
  // What a request decided from what was committed, before its turn.
  struct Decided {
    Reply reply;
    DateTime now;
    std::optional<Database::StoredPlayer> saved;  // When it changed.
    bool forgets = false;                         // The request booked before it.
  };
  // None when the page itself needs the database.
  std::optional<Decided> Decide(const Committed& committed, const Call& call,
                                const std::string& fingerprint) const;
  Reply AnswerUser(const Call& call, Visit& visit);
  // Answers whether the handler changed anything. The player is saved when it differs from the
  // one that the request started from.
  bool Run(const Call& call, Visit& visit, Reply& reply, const Player& start);

  const std::function<DateTime()> utc_now_;
  const ServerContent content_;
  PageTable pages_;
  Database database_;
  // The player of the request being answered. Assigned for each request, it keeps the room that
  // its lists took for the next.
  Player visiting_;
  // Lets one request at a time use the two above. The requests that wait at once share a
  // transaction, each in a savepoint of its own, and their answers wait for its commit.
  OneAtATime turn_{[this](const auto& requests) { database_.Transact(requests); }};
};

}  // namespace plumtail::server
