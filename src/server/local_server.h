#pragma once

#include <sys/socket.h>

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
  struct Options {
    Settings settings;
    Path data_folder;  // Holds the database. Created when missing.
    int port = 0;      // 0 takes any free one.
    // Called from the server's threads.
    std::function<DateTime()> utc_now = SystemUtcNow;
    Path content_folder = InstallFolder() / "server";
  };

  // Answers requests once this returns. Throws SetupError when the port is taken, or the database
  // or the content cannot be read.
  explicit LocalServer(Options options);
  ~LocalServer();

  // A client's next request reuses its connection: a login's loads come one after the other. A
  // busy connection gives up its thread now and then, and an idle one soon, for those that wait
  // for one.
  static constexpr size_t kRequestsOnAConnection = 100;
  static constexpr time_t kIdleSeconds = 1;
  // A client must take each part of an answer within a few seconds, and the whole answer within
  // this, or it is dropped: one that takes a byte now and then would else keep its thread for as
  // long as it liked. The largest answer, a bundle of 5.3 MB, goes to a reader on loopback in
  // milliseconds.
  static constexpr time_t kAnswerSeconds = 10;
  // A connection holds its thread from its first request to its last, so there may be threads for
  // more games than one machine plays at once; the database takes one request at a time anyway.
  static constexpr size_t kThreads = 64;
  // Connections that may wait to be taken: the library's own five would turn away the sixth of
  // many games that connect at once, and its system would try again a whole second later.
  static constexpr int kBacklog = SOMAXCONN;

  // "http://127.0.0.1:<port>", with no slash at the end. The pages, the resource files and "/ads/"
  // all lie under it.
  const std::string& Address() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace plumtail
