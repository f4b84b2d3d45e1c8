#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/local_server.h"
#include "server/one_at_a_time.h"
#include "server/page_table.h"

namespace plumtail::server {

// The game's pages, without the HTTP around them: checks who asks, spots retries, and runs each
// request in one transaction. Any thread may call it. Requests that only read run side by side,
// each on a connection of its own; those that write take turns on one.
class GameServer {
 public:
  explicit GameServer(const LocalServer::Options& options);

  // None for an unknown page. Throws ProtocolError for a body that is not a frame. What it answers
  // has been committed.
  std::optional<std::string> Answer(std::string_view page, std::string_view body);

 private:
  // A connection to the database, with the player of the request that it answers. Assigned for
  // each request, the player keeps the room that its lists took for the next.
  struct Desk {
    Database database;
    Player visiting;
  };

  // None when the request would write, which the reading desk has undone. A page that wrote
  // there is told so.
  std::optional<std::string> AnswerReading(const PageTable::Page& page, const Call& call,
                                           const std::string& fingerprint);
  // None on a desk that only reads, for a request that would write. `booked` tells whether the
  // page itself changed anything, as the stored answer of a retry does not.
  std::optional<std::string> AnswerAt(Desk& desk, const Call& call, const std::string& fingerprint,
                                      bool& booked);
  static std::optional<std::string> AnswerUser(const Call& call, Visit& visit, bool& booked);
  // Answers whether the handler changed anything. The player is saved when it differs from the
  // one booked.
  static bool Run(const Call& call, Visit& visit, std::string& answer, const Player& booked);

  const std::function<DateTime()> utc_now_;
  const ServerContent content_;
  PageTable pages_;
  const Path file_;
  // Shared by all the desks.
  const std::shared_ptr<DecodedPlayers> players_ = std::make_shared<DecodedPlayers>();
  Desk books_;
  // Lets one request at a time use the desk above.
  OneAtATime booking_;
  // Desks that only read, made as requests need them, each used by one request at a time.
  std::mutex reading_lock_;
  std::vector<std::unique_ptr<Desk>> free_desks_;
};

}  // namespace plumtail::server
