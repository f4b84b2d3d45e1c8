#include "codec/wire_writer.h"

#include <cstring>
#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include "codec/little_endian.h"

namespace plumtail {
namespace {

using WireType = protozero::pbf_wire_type;

constexpr uint32_t Header(uint32_t number, WireType type) {
  return protozero::tag_and_type(number, type);
}

}  // namespace

inline char* WireWriter::Room(size_t count) {
  if (output_.size() - size_ < count) [[unlikely]]
    output_.resize(2 * (size_ + count));
  return output_.data() + size_;
}

inline void WireWriter::Append(uint64_t varint) {
  size_ += protozero::add_varint_to_buffer(Room(protozero::max_varint_length), varint);
}

inline void WireWriter::Append(std::string_view bytes) {
  bytes.copy(Room(bytes.size()), bytes.size());
  size_ += bytes.size();
}

void WireWriter::Varint(uint32_t number, uint64_t value) {
  Append(Header(number, WireType::varint));
  Append(value);
}

void WireWriter::Zigzag(uint32_t number, int64_t value) {
  Varint(number, protozero::encode_zigzag64(value));
}

void WireWriter::Float(uint32_t number, float value) {
  Append(Header(number, WireType::fixed32));
  const auto bytes = ToLittleEndian(value);
  Append({bytes.data(), bytes.size()});
}

void WireWriter::Text(uint32_t number, std::string_view text) {
  Append(Header(number, WireType::length_delimited));
  Append(text.size());
  Append(text);
}

size_t WireWriter::BeginMessage(uint32_t number) {
  Append(Header(number, WireType::length_delimited));
  // One byte holds the length of most messages; EndMessage makes room for a longer one.
  Append(0);
  return size_;
}

void WireWriter::EndMessage(size_t start) {
  const size_t length = size_ - start;
  if (const size_t extra = protozero::length_of_varint(length) - 1; extra > 0) {
    Room(extra);
    std::memmove(&output_[start + extra], &output_[start], length);
    size_ += extra;
  }
  protozero::add_varint_to_buffer(&output_[start - 1], length);
}

}  // namespace plumtail
