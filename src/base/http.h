#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plumtail {

// For a value in an address's query: all but letters, digits and "-._~" is percent-encoded.
std::string EscapeForUrl(const std::string& text);

struct HttpRequest {
  std::string url;  // http or https, redirects included.
  // A POST when there is a body, which is sent as it is; else a GET.
  std::optional<std::string> body;
  std::vector<std::string> headers;  // "Name: value"
};

struct HttpResult {
  enum class Outcome {
    Answered,
    NameUnknown,
    ProxyNameUnknown,
    NotConnected,
    Insecure,
    Broken,
    Aborted
  };

  Outcome outcome = Outcome::Aborted;
  int status = 0;
  std::string body;
  std::string error;  // Empty when Succeeded.

  bool Succeeded() const { return outcome == Outcome::Answered && status / 100 == 2; }
};

// One HTTP exchange on a thread of its own. Certificates are always checked, and loopback never
// goes through a proxy. It has no time-out: whoever polls it keeps the time, and drops it to abort.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  // Aborts the exchange if it is still running, without waiting for the network.
  ~HttpTransfer();

  bool IsDone() const { return done_; }
  // Only once IsDone.
  HttpResult& Result() { return result_; }
  int64_t BytesReceived() const { return received_; }
  // From 0 to 1; 0 while the length is unknown.
  float Progress() const;

  // Blocks until every transfer has ended or is older than `patience`. A driven clock calls this
  // before each step, so that it stands still while a request is on the wire.
  static void WaitForAll(std::chrono::milliseconds patience);

 private:
  void Run(const HttpRequest& request);

  void* multi_;
  HttpResult result_;
  std::atomic<int64_t> received_ = 0;
  std::atomic<int64_t> expected_ = 0;
  std::atomic<bool> abort_ = false;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

}  // namespace plumtail
