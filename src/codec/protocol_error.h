#pragma once

#include <stdexcept>

namespace plumtail {

// Bytes from a peer that cannot be read: a damaged frame or a malformed message.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plumtail
