#pragma once

#include <cstdint>
#include <exception>

namespace plumtail::server {

// The result numbers of this server. The client tells apart only those with a comment.
enum class Result : int32_t {
  UnknownLogicVersion = 100,
  NoSuchAccount = 101,  // The title screen offers to start afresh.
  LinkTaken = 302,      // The provider's player belongs to another account.
  InvalidInput = 1000,
  NotEnough = 1001,
  TooMany = 1002,
  NotFound = 1003,
  AlreadyTaken = 1004,
  PostAlreadyHeld = 1205,  // Counts as a success.
  ReceiptRepeated = 1401,
  ReceiptInvalid = 1402,
};

// Thrown from anywhere in a handler. Whatever the request did until then is undone.
struct Refusal : std::exception {
  explicit Refusal(Result result) : result(result) {}

  Result result;
};

inline void Require(bool condition, Result otherwise = Result::InvalidInput) {
  if (!condition) throw Refusal(otherwise);
}

}  // namespace plumtail::server
