#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace plumtail {

// An anchor: a plain server of the HTTP library on loopback, which answers each POST with what
// `answer` gives for its path and does no other work. It has the library's defaults, but for the
// delay that would hold each small answer back, and, where asked, for the way that it takes
// connections.
class PlainServer {
 public:
  using Answer = std::function<const std::string&(const std::string& path)>;
  enum class Setup {
    // Fourteen threads here, each holding a connection for five requests, and room for five
    // connections that wait to be taken.
    kLibraryDefault,
    // With as many threads and as wide a backlog as the local server, and keeping a connection for
    // as many requests and as long: it takes the load that the local server takes.
    kAsTheLocalServer,
  };

  PlainServer(Answer answer, Setup setup);
  ~PlainServer();

  const std::string& Address() const { return address_; }

 private:
  class HttpServer;

  const Answer answer_;
  std::unique_ptr<HttpServer> server_;
  std::string address_;
  std::thread thread_;
};

}  // namespace plumtail
