/*
 * Runs one HTTP transfer at a time and turns its outcome into a ResponseState and a text. A
 * non-null requester_ is what marks an attempt as in flight: Start sets it, and every ending,
 * whether by Poll, Abort or a failed start, goes through End, which clears it before calling back.
 * The object can then be started again with the same URL and body.
 */
#include "net/library/requester_object.h"

#include "base/http.h"

namespace plumtail {
namespace {

// Answered covers any HTTP status, so Succeeded separates a real success from a ProtocolError. The
// switch has no default; a value outside the listed outcomes falls through to UnIdentifiedError.
ResponseState StateOf(const HttpResult& result) {
  switch (result.outcome) {
    case HttpResult::Outcome::Answered:
      return result.Succeeded() ? ResponseState::Success : ResponseState::ProtocolError;
    case HttpResult::Outcome::NameUnknown:
      return ResponseState::NameResolutionFailure;
    case HttpResult::Outcome::ProxyNameUnknown:
      return ResponseState::ProxyNameResolutionFailure;
    case HttpResult::Outcome::NotConnected:
      return ResponseState::ConnectFailure;
    case HttpResult::Outcome::Insecure:
      return ResponseState::SecureChannelFailure;
    case HttpResult::Outcome::Broken:
      return ResponseState::ReceiveFailure;
    case HttpResult::Outcome::TooLarge:
      return ResponseState::MessageLengthLimitExceeded;
    case HttpResult::Outcome::Aborted:
      return ResponseState::RequestCanceled;
  }
  return ResponseState::UnIdentifiedError;
}

// An answer is Base64, so in the wider encodings all that it gains is a mark and zero bytes.
std::string WithoutByteOrderMark(std::string body) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length of the last mark, which a plain C string would end at its first
  // zero. The UTF-32 little-endian mark needs no entry: it begins with FF FE, and its two zero
  // bytes go with the rest. For example, FF FE 41 00 becomes the single byte 41. A body without a
  // mark is left unchanged.
  for (const std::string_view mark :
       {"\xEF\xBB\xBF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv, "\0\0\xFE\xFF"sv}) {
    if (!body.starts_with(mark)) continue;
    body.erase(0, mark.size());
    std::erase(body, '\0');
  }
  return body;
}

}  // namespace

RequesterObject::RequesterObject(std::string url, std::string contentType, std::string parammeter,
                                 int64_t largestAnswer, ResponseCallback responseCallback)
    : url_(std::move(url)),
      contentType_(std::move(contentType)),
      parammeter_(std::move(parammeter)),
      largestAnswer_(largestAnswer),
      responseCallback_(std::move(responseCallback)) {}

// Defined here because the header only declares HttpTransfer, and unique_ptr needs the complete
// type to delete it.
RequesterObject::~RequesterObject() = default;

bool RequesterObject::Start() {
  if (IsWaiting()) return false;
  // Clears the result of an earlier attempt, so that IsSuccess cannot be true while the new one is
  // in flight.
  isSuccess_ = false;
  try {
    // The members are passed without std::move, since a later Start needs them again.
    requester_ =
        std::make_unique<HttpTransfer>(HttpRequest{.url = url_,
                                                   .body = parammeter_,
                                                   .headers = {"Content-Type: " + contentType_},
                                                   .largest_answer = largestAnswer_});
  } catch (const std::exception& error) {
    // The callback runs inside Start in this case, and Start still returns true: the attempt was
    // made and has been reported.
    End(ResponseState::UnknownException, error.what());
  }
  return true;
}

bool RequesterObject::Abort() {
  if (!IsWaiting()) return false;
  End(ResponseState::RequestCanceled, "The request was aborted");
  return true;
}

void RequesterObject::Poll() {
  if (!IsWaiting() || !requester_->IsDone()) return;
  HttpResult& result = requester_->Result();
  // The text is passed by value, so it is out of the result before End destroys the transfer that
  // owns it.
  End(StateOf(result),
      result.Succeeded() ? WithoutByteOrderMark(std::move(result.body)) : result.error);
}

void RequesterObject::End(ResponseState state, std::string text) {
  // With the transfer gone, nothing that it receives later can be taken for the next attempt's.
  requester_.reset();
  // Set before the callback, which therefore sees an object that is no longer waiting and has its
  // final result.
  isSuccess_ = state == ResponseState::Success;
  responseCallback_(state, std::move(text));
}

}  // namespace plumtail
