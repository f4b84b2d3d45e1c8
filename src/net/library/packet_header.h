#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plumtail {

// What stands before the body of every request and answer. It is never enciphered.
struct FixedSizeHttpBinaryHeader {
  static constexpr size_t HEADER_SIZE = 10;

  uint8_t EncriptType = 0;  // Which cipher the body is under.
  uint8_t EntriptKey = 0;   // Drawn afresh for each frame.
  int32_t LogicVersion = 0;
  int32_t ContentsVersion = 0;

  bool operator==(const FixedSizeHttpBinaryHeader&) const = default;
};

namespace FixedSizeHttpBinaryHeaderSerializer {

std::string Serialize(const FixedSizeHttpBinaryHeader& header);
// Throws ProtocolError when the frame is shorter than a header.
FixedSizeHttpBinaryHeader Deserialize(std::string_view frame);

}  // namespace FixedSizeHttpBinaryHeaderSerializer
}  // namespace plumtail
