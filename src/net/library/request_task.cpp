/*
 * Drives one request through its attempts by polling, without blocking. A call of CheckExpire
 * polls the RequesterObject, which hands its outcome to ResponseCallback; the stored state and
 * text then decide between delivering the answer, reporting the last failure and starting again. A
 * time-out takes two calls: one aborts the attempt, and the next finds it neither waiting nor
 * successful and treats it as failed.
 */
#include "net/library/request_task.h"

#include "net/library/logger.h"

namespace plumtail {
namespace {

// The server expects this type, although the body is not form-encoded.
constexpr char kContentType[] = "application/x-www-form-urlencoded; charset=UTF-8";

}  // namespace

RequestTask::RequestTask(std::string url, std::string body, int64_t largestAnswer, Decoder decoder,
                         std::unique_ptr<IHandler> responseHandler, TimeSpan timeout,
                         int maxTryCount)
    : requestHandle_(std::move(url), kContentType, std::move(body), largestAnswer,
                     std::bind_front(&RequestTask::ResponseCallback, this)),
      decoder_(decoder),
      responseHandler_(std::move(responseHandler)),
      timeout_(timeout),
      maxTryCount_(maxTryCount) {
  // Start can call back before it returns, when the transfer cannot be made, and ResponseCallback
  // writes members declared after requestHandle_. The first attempt therefore begins here, when
  // they all exist.
  StartAttempt();
}

bool RequestTask::CheckExpire(TimeSpan deltaTime, const HttpBasicSerializer& httpResponseSerializer,
                              const UnhandledError& unhandledErrorCallback) {
  requestHandle_.Poll();
  if (requestHandle_.IsSuccess()) {
    Deliver(httpResponseSerializer, unhandledErrorCallback);
    return true;
  }
  if (requestHandle_.IsWaiting()) {
    leftWaitTime_ += -deltaTime;
    // A time-out of zero or less sets no limit.
    if (timeout_ > TimeSpan() && leftWaitTime_ <= TimeSpan()) requestHandle_.Abort();
    return false;
  }
  Logger::Instance().Write(LogTypes::WARNING, "RequestTask", "attempt {0} failed: {1}",
                           currentTryCount_, responseValue_);
  // The first attempt counts: with maxTryCount_ at 3 the third failure is final, and with 0 the
  // first one is, since 1 >= 0.
  if (currentTryCount_ >= maxTryCount_) {
    responseHandler_->CallError(responseState_, responseValue_, unhandledErrorCallback);
    return true;
  }
  StartAttempt();
  return false;
}

void RequestTask::StartAttempt() {
  ++currentTryCount_;
  leftWaitTime_ = timeout_;
  requestHandle_.Start();
}

void RequestTask::ResponseCallback(ResponseState state, std::string response) {
  responseState_ = state;
  responseValue_ = std::move(response);
}

void RequestTask::Deliver(const HttpBasicSerializer& serializer, const UnhandledError& unhandled) {
  // An answer that cannot be decoded goes to `unhandled` and is not retried, because CheckExpire
  // returns true either way. The temporary shared_ptr keeps the packet alive until CallResponse
  // returns.
  try {
    responseHandler_->CallResponse(*decoder_(serializer, responseValue_), unhandled);
  } catch (const std::exception& error) {
    unhandled("CheckExpire Packet Deserialize Process, unhandled exception", &error);
  }
}

}  // namespace plumtail
