#include "codec/wire_writer.h"

#include <algorithm>
#include <cstring>
#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include "codec/little_endian.h"

namespace plumtail {
namespace {

using protozero::pbf_wire_type;

// A header and one number.
constexpr size_t kFieldRoom = 2 * protozero::max_varint_length;
// The string doubles its capacity by itself; slack beyond this would be zeroed for nothing.
constexpr size_t kMaxSlack = 4096;

inline char* Put(char* at, uint64_t varint) {
  return at + protozero::add_varint_to_buffer(at, varint);
}

}  // namespace

// Apart from Room, so that Room stays small enough to be inlined.
[[gnu::noinline]] void WireWriter::Grow(size_t count) {
  output_.resize(size_ + count + std::min(size_, kMaxSlack));
}

inline char* WireWriter::Room(size_t count) {
  if (output_.size() - size_ < count) Grow(count);
  return output_.data() + size_;
}

void WireWriter::Varint(uint32_t number, uint64_t value) {
  char* at = Put(Room(kFieldRoom), protozero::tag_and_type(number, pbf_wire_type::varint));
  WrittenUpTo(Put(at, value));
}

void WireWriter::Zigzag(uint32_t number, int64_t value) {
  Varint(number, protozero::encode_zigzag64(value));
}

void WireWriter::Float(uint32_t number, float value) {
  char* at = Put(Room(kFieldRoom), protozero::tag_and_type(number, pbf_wire_type::fixed32));
  const auto bytes = ToLittleEndian(value);
  std::memcpy(at, bytes.data(), bytes.size());
  WrittenUpTo(at + bytes.size());
}

void WireWriter::Text(uint32_t number, std::string_view text) {
  char* at = Room(kFieldRoom + text.size());
  at = Put(at, protozero::tag_and_type(number, pbf_wire_type::length_delimited));
  at = Put(at, text.size());
  WrittenUpTo(at + text.copy(at, text.size()));
}

size_t WireWriter::BeginMessage(uint32_t number) {
  // An empty field for now. Its one length byte serves most messages; EndMessage widens it if not.
  Text(number, {});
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
