#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumtail {

// For a value in an address's query: all but letters, digits and "-._~" is percent-encoded.
std::string EscapeForUrl(const std::string& text);

struct HttpRequest {
  std::string url;  // http or https, redirects included.
  // A POST when there is a body, which is sent as it is; else a GET.
  std::optional<std::string> body;
  std::vector<std::string> headers;  // "Name: value"
  // An answer longer than this many bytes ends the exchange as TooLarge. Zero is no limit.
  int64_t largest_answer = 0;
};

struct HttpResult {
  enum class Outcome {
    Answered,
    NameUnknown,
    ProxyNameUnknown,
    NotConnected,
    Insecure,
    Broken,
    TooLarge,
    Aborted
  };

  Outcome outcome = Outcome::Aborted;
  int status = 0;
  std::string body;
  std::string error;  // Empty when Succeeded.

  bool Succeeded() const { return outcome == Outcome::Answered && status / 100 == 2; }
};

// One HTTP exchange. Every exchange of the process runs on one worker thread, which keeps the
// connections open for the next. Certificates are always checked, and loopback never goes through
// a proxy. It has no time-out: whoever polls it keeps the time, and drops it to abort.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  // Aborts the exchange if it is still running, without waiting for the network.
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool IsDone() const;
  // Only once IsDone.
  HttpResult& Result();
  int64_t BytesReceived() const;
  // From 0 to 1; 0 while the length is unknown.
  float Progress() const;

  // Blocks until every transfer has ended or is older than `patience`. A driven clock calls this
  // before each step, so that it stands still while a request is on the wire.
  static void WaitForAll(std::chrono::milliseconds patience);

  struct Exchange;

 private:
  std::shared_ptr<Exchange> exchange_;
};

}  // namespace plumtail
