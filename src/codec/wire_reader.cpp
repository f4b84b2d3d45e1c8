#include "codec/wire_reader.h"

#include <fmt/format.h>

#include <protozero/varint.hpp>
#include <utility>

#include "codec/little_endian.h"
#include "codec/protocol_error.h"

namespace plumtail {
namespace {

constexpr int kTypeBits = 3;
constexpr uint64_t kTypeMask = (1 << kTypeBits) - 1;
// Groups are the only nesting that the schema does not bound.
constexpr int kMaxGroupDepth = 64;

}  // namespace

void WireReader::Fail(std::string_view problem) const {
  throw ProtocolError(fmt::format("malformed message near field {}: {}", number_, problem));
}

inline void WireReader::Expect(WireType type) const {
  if (type_ != type) Fail("wrong wire type");
}

inline uint64_t WireReader::TakeVarint() {
  const char* const start = next_;
  uint64_t value = 0;
  try {
    value = protozero::decode_varint(&next_, end_);
  } catch (const protozero::exception&) {
    Fail("unfinished varint");
  }
  // The library drops the bits above 64, which could turn a failure code into 0.
  if (next_ - start == protozero::max_varint_length && next_[-1] > 1) Fail("varint too large");
  return value;
}

inline std::string_view WireReader::TakeBytes(uint64_t count) {
  if (std::cmp_greater(count, end_ - next_)) Fail("cut off");
  return {std::exchange(next_, next_ + count), count};
}

bool WireReader::NextField() {
  if (AtEnd()) return false;
  const uint64_t header = TakeVarint();
  if (header <= kTypeMask || !std::in_range<uint32_t>(header)) Fail("bad field number");
  number_ = static_cast<uint32_t>(header >> kTypeBits);
  type_ = static_cast<WireType>(header & kTypeMask);
  return true;
}

bool WireReader::Bool() {
  const uint64_t value = UInt64();
  if (value > 1) Fail("not a bool");
  return value == 1;
}

int16_t WireReader::Int16() {
  const int32_t value = Int32();
  if (!std::in_range<int16_t>(value)) Fail("does not fit 16 bits");
  return static_cast<int16_t>(value);
}

int32_t WireReader::Int32() {
  const int64_t value = Int64();
  // Some writers send a negative number as its 32 bits alone.
  if (!std::in_range<int32_t>(value) && !std::in_range<uint32_t>(value))
    Fail("does not fit 32 bits");
  return static_cast<int32_t>(value);
}

uint64_t WireReader::UInt64() {
  Expect(WireType::Varint);
  return TakeVarint();
}

int64_t WireReader::Zigzag() { return protozero::decode_zigzag64(UInt64()); }

int64_t WireReader::Fixed64() {
  Expect(WireType::Fixed64);
  return FromLittleEndian<int64_t>(TakeBytes(sizeof(int64_t)).data());
}

float WireReader::Float() {
  Expect(WireType::Fixed32);
  return FromLittleEndian<float>(TakeBytes(sizeof(float)).data());
}

std::string_view WireReader::Text() {
  Expect(WireType::Delimited);
  return TakeBytes(TakeVarint());
}

WireReader WireReader::Group() {
  Expect(WireType::GroupStart);
  return WireReader(TakeGroup(0));
}

WireReader WireReader::Packed() {
  WireReader values(Text());
  values.number_ = number_;
  return values;
}

std::string_view WireReader::TakeGroup(int depth) {
  if (depth == kMaxGroupDepth) Fail("groups nested too deeply");
  const uint32_t group = number_;
  const char* const start = next_;
  for (const char* end = next_; NextField(); end = next_) {
    if (type_ == WireType::GroupEnd && number_ == group) return {start, end};
    Skip(depth + 1);
  }
  Fail("unfinished group");
}

void WireReader::Skip(int depth) {
  switch (type_) {
    case WireType::Varint:
      TakeVarint();
      break;
    case WireType::Fixed64:
      Fixed64();
      break;
    case WireType::Delimited:
      Text();
      break;
    case WireType::GroupStart:
      TakeGroup(depth);
      break;
    case WireType::Fixed32:
      Float();
      break;
    default:
      Fail("wrong wire type");
  }
}

}  // namespace plumtail
