#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/library/response_state.h"

namespace plumtail {

class HttpTransfer;

// One attempt at a request: a POST and the text of its answer. The transfer has a thread of its
// own, but only Poll takes its outcome, so everything here happens on the caller's thread.
class RequesterObject {
 public:
  // The text is the answer, or what went wrong.
  using ResponseCallback = std::function<void(ResponseState, std::string text)>;

  // Sends nothing yet. The callback is called once for each Start.
  // An answer longer than largestAnswer bytes fails with MessageLengthLimitExceeded.
  RequesterObject(std::string url, std::string contentType, std::string parammeter,
                  int64_t largestAnswer, ResponseCallback responseCallback);
  // Drops an attempt in flight without reporting it.
  ~RequesterObject();

  // False when an attempt is already in flight.
  bool Start();
  // Reports RequestCanceled at once; false when no attempt was in flight.
  bool Abort();
  // Reports the attempt if it has ended.
  void Poll();

  bool IsWaiting() const { return requester_ != nullptr; }
  bool IsSuccess() const { return isSuccess_; }

 private:
  void End(ResponseState state, std::string text);

  std::string url_;
  std::string contentType_;
  std::string parammeter_;
  int64_t largestAnswer_;
  ResponseCallback responseCallback_;
  std::unique_ptr<HttpTransfer> requester_;
  bool isSuccess_ = false;
};

}  // namespace plumtail
