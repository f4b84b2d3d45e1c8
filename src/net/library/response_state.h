#pragma once

#include <cstdint>

namespace plumtail {

// How one attempt at a request ended.
enum class ResponseState : int32_t {
  Success = 0,
  NameResolutionFailure = 1,
  ConnectFailure = 2,
  ReceiveFailure = 3,
  SendFailure = 4,
  PipelineFailure = 5,
  RequestCanceled = 6,  // Our own time-out.
  ProtocolError = 7,    // An HTTP error status.
  ConnectionClosed = 8,
  TrustFailure = 9,
  SecureChannelFailure = 10,
  ServerProtocolViolation = 11,
  KeepAliveFailure = 12,
  Pending = 13,
  Timeout = 14,
  ProxyNameResolutionFailure = 15,
  UnknownError = 16,
  MessageLengthLimitExceeded = 17,
  CacheEntryNotFound = 18,
  RequestProhibitedByCachePolicy = 19,
  RequestProhibitedByProxy = 20,
  UnknownException = 21,
  UnIdentifiedError = 22,
};

// Only the numbers up to RequestProhibitedByProxy are statuses of the web.
constexpr ResponseState ConvertWebExceptionStatusToResponseState(int32_t status) {
  const auto state = static_cast<ResponseState>(status);
  const bool known =
      state >= ResponseState::Success && state <= ResponseState::RequestProhibitedByProxy;
  return known ? state : ResponseState::UnIdentifiedError;
}

}  // namespace plumtail
