#include "net/library/packet_serializer.h"

namespace plumtail {
namespace {

constexpr size_t kBodyOffset = FixedSizeHttpBinaryHeader::HEADER_SIZE;

}  // namespace

void PakcetSerializerWithNoPacketSize::Seal(std::string& frame,
                                            const FixedSizeHttpBinaryHeader& header) const {
  encripterStore_.Encript(header.EncriptType, frame, kBodyOffset, frame.size() - kBodyOffset,
                          header.EntriptKey);
}

std::string_view PakcetSerializerWithNoPacketSize::Open(
    std::string& frame, const FixedSizeHttpBinaryHeader& header) const {
  encripterStore_.Decript(header.EncriptType, frame, kBodyOffset, frame.size() - kBodyOffset,
                          header.EntriptKey);
  return std::string_view(frame).substr(kBodyOffset);
}

std::string HttpBasicSerializer::ToFrame(std::string_view base64String) {
  std::optional<std::string> frame = DecodeBase64(base64String);
  if (!frame) throw ProtocolError("the frame is not Base64");
  return std::move(*frame);
}

}  // namespace plumtail
