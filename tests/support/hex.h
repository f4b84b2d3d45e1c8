#pragma once

#include <string>
#include <string_view>

#include "base/cipher.h"
#include "base/text.h"

namespace plumtail {

// The bytes of a listing such as "08 AC 9D 02".
inline std::string Hex(std::string_view listing) {
  return DecodeHex(ToLower(Replace(listing, " ", ""))).value();
}

}  // namespace plumtail
