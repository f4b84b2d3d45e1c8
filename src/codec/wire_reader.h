#pragma once

#include <cstdint>
#include <protozero/exception.hpp>
#include <protozero/varint.hpp>
#include <string_view>
#include <utility>

namespace plumtail {

enum class WireType : uint8_t {
  Varint = 0,
  Fixed64 = 1,
  Delimited = 2,
  GroupStart = 3,
  GroupEnd = 4,
  Fixed32 = 5,
};

// Walks the protocol-buffer fields of untrusted bytes. After each NextField the caller takes the
// value or skips it. A value that is cut off, of another wire type or out of range throws
// ProtocolError. What every field passes through is inline, and failing is not.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes)
      : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  // False at the end of the bytes.
  bool NextField() {
    if (AtEnd()) return false;
    const uint64_t header = TakeVarint();
    if (header <= kTypeMask || !std::in_range<uint32_t>(header)) Fail("bad field number");
    number_ = static_cast<uint32_t>(header >> kTypeBits);
    type_ = static_cast<WireType>(header & kTypeMask);
    return true;
  }
  uint32_t Number() const { return number_; }
  WireType Type() const { return type_; }

  bool Bool() {
    const uint64_t value = UInt64();
    if (value > 1) Fail("not a bool");
    return value == 1;
  }
  int16_t Int16();
  int32_t Int32() {
    const int64_t value = Int64();
    // Some writers send a negative number as its 32 bits alone.
    if (!std::in_range<int32_t>(value) && !std::in_range<uint32_t>(value)) {
      Fail("does not fit 32 bits");
    }
    return static_cast<int32_t>(value);
  }
  int64_t Int64() { return static_cast<int64_t>(UInt64()); }
  uint64_t UInt64() {
    Expect(WireType::Varint);
    return TakeVarint();
  }
  int64_t Zigzag() { return protozero::decode_zigzag64(UInt64()); }
  int64_t Fixed64();
  float Float();
  std::string_view Text() {
    Expect(WireType::Delimited);
    return TakeBytes(TakeVarint());
  }
  WireReader Message() { return WireReader(Text()); }
  WireReader Group();
  void Skip() { Skip(0); }

  // A reader over a packed list: it has no fields, only varints until AtEnd.
  WireReader Packed();
  bool AtEnd() const { return next_ == end_; }

 private:
  static constexpr int kTypeBits = 3;
  static constexpr uint64_t kTypeMask = (1 << kTypeBits) - 1;

  [[noreturn, gnu::cold]] void Fail(std::string_view problem) const;
  void Expect(WireType type) const {
    if (type_ != type) Fail("wrong wire type");
  }
  uint64_t TakeVarint() {
    // Most varints are one byte: a field's header, a small number, a short length.
    if (next_ != end_ && static_cast<uint8_t>(*next_) < 0x80) {
      return static_cast<uint8_t>(*next_++);
    }
    // With the longest varint's room at hand, no byte needs a check of the end.
    if (end_ - next_ >= protozero::max_varint_length) return TakeVarintWithRoom();
    return TakeLongVarint();
  }
  uint64_t TakeVarintWithRoom() {
    const auto* bytes = reinterpret_cast<const uint8_t*>(next_);
    uint64_t value = 0;
    for (int index = 0; index < protozero::max_varint_length; ++index) {
      const uint64_t byte = bytes[index];
      value |= (byte & 0x7f) << (7 * index);
      if (byte < 0x80) {
        // The tenth byte holds the 64th bit alone.
        if (index == protozero::max_varint_length - 1 && byte > 1) Fail("varint too large");
        next_ += index + 1;
        return value;
      }
    }
    Fail("unfinished varint");
  }
  uint64_t TakeLongVarint();
  std::string_view TakeBytes(uint64_t count) {
    if (std::cmp_greater(count, end_ - next_)) Fail("cut off");
    return {std::exchange(next_, next_ + count), count};
  }
  std::string_view TakeGroup(int depth);
  void Skip(int depth);

  const char* next_;
  const char* end_;
  uint32_t number_ = 0;
  WireType type_ = WireType::Varint;
};

}  // namespace plumtail
