#pragma once

#include <algorithm>
#include <array>
#include <bit>

// Fixed-size numbers as the wire has them, whatever the host's byte order.
namespace plumtail {

template <typename Number>
std::array<char, sizeof(Number)> ToLittleEndian(Number value) {
  auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(value);
  if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(bytes);
  return bytes;
}

// The caller has checked that the bytes are there.
template <typename Number>
Number FromLittleEndian(const char* data) {
  std::array<char, sizeof(Number)> bytes;
  std::copy_n(data, bytes.size(), bytes.begin());
  if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(bytes);
  return std::bit_cast<Number>(bytes);
}

}  // namespace plumtail
