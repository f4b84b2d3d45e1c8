#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "base/files.h"
#include "base/settings.h"

namespace plumtail {

// The stand-in for the game server and the resource server: real HTTP on loopback, served from
// threads of its own for as long as this object lives.
class LocalServer {
 public:
  // A client's next request reuses its connection: a login's loads come one after the other. A
  // busy connection gives up its thread after this many requests, or with the answer to the first
  // request that begins once it has lasted this long, and an idle one soon. So a client that
  // keeps every limit holds its thread for at most the life, an idle wait, two requests' arrival
  // and the close, 9 s, and one that waits for a thread while such clients hold them all has one
  // within the game's 10 s for an answer.
  static constexpr size_t kRequestsOnAConnection = 100;
  static constexpr time_t kLifeSeconds = 1;
  static constexpr time_t kIdleSeconds = 1;
  // On loopback a whole request takes well under a millisecond, and a client reads its answer at
  // once. One that is slower is dropped: a request must have come whole within kArrivalSeconds of
  // its first byte, and a client must take each part of an answer within kSendSeconds and the
  // whole answer within kAnswerSeconds of its first byte, as one that took a byte now and then
  // would else keep its thread for as long as it liked. The largest answer, a bundle of 5.3 MB,
  // goes to a reader on loopback in milliseconds.
  static constexpr time_t kArrivalSeconds = 3;
  static constexpr time_t kSendSeconds = 3;
  static constexpr time_t kAnswerSeconds = 10;
  // After its last answer a connection reads and drops what the client still sends, until the
  // client has taken every answer or closes, for at most this: a socket closed with bytes unread
  // is reset, and the reset would drop what the system has yet to send of the answers.
  static constexpr time_t kClosingSeconds = 1;
  // A connection holds its thread from its first request to its last, so there may be threads for
  // more games than one machine plays at once; the database takes one request at a time anyway.
  static constexpr size_t kThreads = 64;
  // Connections that may wait to be taken: the library's own five would turn away the sixth of
  // many games that connect at once, and its system would try again a whole second later.
  static constexpr int kBacklog = SOMAXCONN;

  // The times above, which a test may set to its own, so as not to wait for seconds.
  struct Limits {
    using Span = std::chrono::milliseconds;
    Span life = std::chrono::seconds(kLifeSeconds);
    Span idle = std::chrono::seconds(kIdleSeconds);
    Span arrival = std::chrono::seconds(kArrivalSeconds);
    Span send = std::chrono::seconds(kSendSeconds);
    Span answer = std::chrono::seconds(kAnswerSeconds);
    Span closing = std::chrono::seconds(kClosingSeconds);
  };

  struct Options {
    Settings settings;
    Path data_folder;  // Holds the database. Created when missing.
    int port = 0;      // 0 takes any free one.
    // Called from the server's threads.
    std::function<DateTime()> utc_now = SystemUtcNow;
    Path content_folder = InstallFolder() / "server";
    Limits limits;
  };

  // Answers requests once this returns. Throws SetupError when the port is taken, or the database
  // or the content cannot be read.
  explicit LocalServer(Options options);
  ~LocalServer();

  // "http://127.0.0.1:<port>", with no slash at the end. The pages, the resource files and "/ads/"
  // all lie under it.
  const std::string& Address() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace plumtail
