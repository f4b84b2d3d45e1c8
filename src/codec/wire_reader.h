#pragma once

#include <cstdint>
#include <string_view>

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
// ProtocolError.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes)
      : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  // False at the end of the bytes.
  bool NextField();
  uint32_t Number() const { return number_; }
  WireType Type() const { return type_; }

  bool Bool();
  int16_t Int16();
  int32_t Int32();
  int64_t Int64() { return static_cast<int64_t>(UInt64()); }
  uint64_t UInt64();
  int64_t Zigzag();
  int64_t Fixed64();
  float Float();
  std::string_view Text();
  WireReader Message() { return WireReader(Text()); }
  WireReader Group();
  void Skip() { Skip(0); }

  // A reader over a packed list: it has no fields, only varints until AtEnd.
  WireReader Packed();
  bool AtEnd() const { return next_ == end_; }

 private:
  [[noreturn]] void Fail(std::string_view problem) const;
  void Expect(WireType type) const;
  uint64_t TakeVarint();
  std::string_view TakeBytes(uint64_t count);
  std::string_view TakeGroup(int depth);
  void Skip(int depth);

  const char* next_;
  const char* end_;
  uint32_t number_ = 0;
  WireType type_ = WireType::Varint;
};

}  // namespace plumtail
