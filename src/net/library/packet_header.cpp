#include "net/library/packet_header.h"

#include "codec/little_endian.h"
#include "codec/protocol_error.h"

namespace plumtail::FixedSizeHttpBinaryHeaderSerializer {
namespace {

constexpr size_t kLogicVersionOffset = 2;
constexpr size_t kContentsVersionOffset = 6;

}  // namespace

std::string Serialize(const FixedSizeHttpBinaryHeader& header) {
  std::string frame{static_cast<char>(header.EncriptType), static_cast<char>(header.EntriptKey)};
  for (const int32_t version : {header.LogicVersion, header.ContentsVersion}) {
    const auto bytes = ToLittleEndian(version);
    frame.append(bytes.data(), bytes.size());
  }
  return frame;
}

FixedSizeHttpBinaryHeader Deserialize(std::string_view frame) {
  // Otherwise a cut-off answer would have an empty body, and an empty body means success.
  if (frame.size() < FixedSizeHttpBinaryHeader::HEADER_SIZE) {
    throw ProtocolError("the frame is shorter than its header");
  }
  return {
      .EncriptType = static_cast<uint8_t>(frame[0]),
      .EntriptKey = static_cast<uint8_t>(frame[1]),
      .LogicVersion = FromLittleEndian<int32_t>(&frame[kLogicVersionOffset]),
      .ContentsVersion = FromLittleEndian<int32_t>(&frame[kContentsVersionOffset]),
  };
}

}  // namespace plumtail::FixedSizeHttpBinaryHeaderSerializer
