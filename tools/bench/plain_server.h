#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace plumtail {

// An anchor: a plain server of the HTTP library on loopback, which answers each POST with what
// `answer` gives for its path and does no other work. It has the library's defaults, but for the
// delay that would hold each small answer back, and, where asked, for how long it keeps a
// connection.
class PlainServer {
 public:
  using Answer = std::function<const std::string&(const std::string& path)>;
  enum class Keeping {
    kLibraryDefault,
    // For as many requests and as long as the local server keeps one.
    kAsTheLocalServer,
  };

  PlainServer(Answer answer, Keeping keeping);
  ~PlainServer();

  const std::string& Address() const { return address_; }

 private:
  const Answer answer_;
  httplib::Server server_;
  std::string address_;
  std::thread thread_;
};

}  // namespace plumtail
