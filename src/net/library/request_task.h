#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "net/library/request_handler.h"
#include "net/library/requester_object.h"

namespace plumtail {

class HttpBasicSerializer;

// One request from its first attempt to its last. Every attempt sends the same bytes.
class RequestTask {
 public:
  // Reads an answer's text as the response that belongs to the request.
  using Decoder = std::shared_ptr<IToClientPacketBase> (*)(const HttpBasicSerializer&,
                                                           std::string_view text);

  // Starts the first attempt. The time-out is for each attempt. A longer answer than
  // largestAnswer bytes is not read: the attempt fails.
  RequestTask(std::string url, std::string body, int64_t largestAnswer, Decoder decoder,
              std::unique_ptr<IHandler> responseHandler, TimeSpan timeout, int maxTryCount);
  RequestTask(const RequestTask&) = delete;
  RequestTask& operator=(const RequestTask&) = delete;

  // Called once a frame; true when the request has ended and its handler has been told.
  bool CheckExpire(TimeSpan deltaTime, const HttpBasicSerializer& httpResponseSerializer,
                   const UnhandledError& unhandledErrorCallback);

 private:
  void StartAttempt();
  void ResponseCallback(ResponseState state, std::string response);
  void Deliver(const HttpBasicSerializer& serializer, const UnhandledError& unhandled);

  RequesterObject requestHandle_;
  Decoder decoder_;
  std::unique_ptr<IHandler> responseHandler_;
  TimeSpan timeout_;
  int maxTryCount_;
  int currentTryCount_ = 0;
  TimeSpan leftWaitTime_;
  ResponseState responseState_ = ResponseState::Pending;
  std::string responseValue_;
};

}  // namespace plumtail
