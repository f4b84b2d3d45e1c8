/*
 * Holds the reader's failure path, its bounds-checked varint and the less frequent values, groups
 * and skipping. Each read advances next_ towards end_ and throws ProtocolError when the bytes run
 * out. Returned views and nested readers point into the original bytes, which must outlive them.
 */
#include "codec/wire_reader.h"

#include <fmt/format.h>

#include <protozero/varint.hpp>
#include <utility>

#include "codec/little_endian.h"
#include "codec/protocol_error.h"

namespace plumtail {
namespace {

// Groups are the only nesting that the schema does not bound.
constexpr int kMaxGroupDepth = 64;

}  // namespace

void WireReader::Fail(std::string_view problem) const {
  throw ProtocolError(fmt::format("malformed message near field {}: {}", number_, problem));
}

uint64_t WireReader::TakeLongVarint() {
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

int16_t WireReader::Int16() {
  const int32_t value = Int32();
  // 65535 fails here, while 0xFFFFFFFF has already become -1 in Int32 and passes.
  if (!std::in_range<int16_t>(value)) Fail("does not fit 16 bits");
  return static_cast<int16_t>(value);
}

int64_t WireReader::Fixed64() {
  Expect(WireType::Fixed64);
  return FromLittleEndian<int64_t>(TakeBytes(sizeof(int64_t)).data());
}

float WireReader::Float() {
  Expect(WireType::Fixed32);
  return FromLittleEndian<float>(TakeBytes(sizeof(float)).data());
}

WireReader WireReader::Group() {
  Expect(WireType::GroupStart);
  return WireReader(TakeGroup(0));
}

WireReader WireReader::Packed() {
  WireReader values(Text());
  // A packed list has no headers to set the number, so errors would otherwise name field 0. The
  // type stays at its initial Varint, which lets the value methods pass Expect.
  values.number_ = number_;
  return values;
}

std::string_view WireReader::TakeGroup(int depth) {
  // TakeGroup and Skip call each other, so this bounds the stack.
  if (depth == kMaxGroupDepth) Fail("groups nested too deeply");
  const uint32_t group = number_;
  const char* const start = next_;
  // The end is noted before each header is read, which leaves the closing tag out of the view: in
  // group 3, 08 05 1C gives 08 05.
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
      // Also reached by an end tag whose number does not match the open group.
      Fail("wrong wire type");
  }
}

}  // namespace plumtail
