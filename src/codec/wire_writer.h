#pragma once

#include <bit>
#include <cstdint>
#include <protozero/types.hpp>
#include <protozero/varint.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "codec/little_endian.h"

// Protocol-buffer fields are written in two passes over a message: WireSizer counts its bytes and
// notes the length of each nested message and the form of each time, and WireWriter then writes
// them all into room made once. Both
// write whatever they are given: which fields to leave out is the caller's business. A negative
// varint of any width is sign-extended on its way in, and so takes ten bytes. Every field passes
// through here twice, so all of it is inline.
namespace plumtail {

// A time as it travels: a count of the unit that the scale names. Zero fields are left out.
struct WireTime {
  int64_t value = 0;
  uint64_t scale = 0;
};

namespace wire {

constexpr uint32_t kTimeValueField = 1;
constexpr uint32_t kTimeScaleField = 2;

inline uint64_t Tag(uint32_t number, protozero::pbf_wire_type type) {
  return protozero::tag_and_type(number, type);
}
inline size_t TagLength(uint32_t number) {
  return protozero::length_of_varint(Tag(number, protozero::pbf_wire_type::varint));
}
// Seven bits a byte, counted without a loop: ceil(bits / 7) is (bits * 9 + 64) / 64 for 1 to 64.
inline size_t VarintLength(uint64_t value) {
  return (static_cast<size_t>(std::bit_width(value | 1)) * 9 + 64) / 64;
}

inline size_t TimeLength(WireTime time) {
  size_t length = 0;
  if (time.value != 0) {
    length += TagLength(kTimeValueField) + VarintLength(protozero::encode_zigzag64(time.value));
  }
  if (time.scale != 0) length += TagLength(kTimeScaleField) + VarintLength(time.scale);
  return length;
}

}  // namespace wire

// What the sizer works out for the writer, in the order in which the writer meets it.
struct WireNotes {
  std::vector<uint32_t> lengths;  // Of the nested messages, as they begin.
  std::vector<WireTime> times;
};

class WireSizer {
 public:
  explicit WireSizer(WireNotes& notes) : notes_(notes) {}

  size_t Size() const { return size_; }

  [[gnu::always_inline]] void Varint(uint32_t number, uint64_t value) {
    size_ += wire::TagLength(number) + wire::VarintLength(value);
  }
  [[gnu::always_inline]] void Float(uint32_t number, float) {
    size_ += wire::TagLength(number) + sizeof(float);
  }
  [[gnu::always_inline]] void Text(uint32_t number, std::string_view text) {
    Delimited(number, text.size());
  }
  // `form` gives the time as it travels; the writer takes it from the notes.
  template <typename Form>
  [[gnu::always_inline]] void Time(uint32_t number, const Form& form) {
    const WireTime time = form();
    notes_.times.push_back(time);
    Delimited(number, wire::TimeLength(time));
  }

  struct Opened {
    size_t slot;
    size_t start;
  };
  [[gnu::always_inline]] Opened BeginMessage(uint32_t) {
    notes_.lengths.push_back(0);
    return {notes_.lengths.size() - 1, size_};
  }
  [[gnu::always_inline]] void EndMessage(uint32_t number, Opened opened) {
    const size_t length = size_ - opened.start;
    notes_.lengths[opened.slot] = static_cast<uint32_t>(length);
    size_ += wire::TagLength(number) + wire::VarintLength(length);
  }

 private:
  [[gnu::always_inline]] void Delimited(uint32_t number, size_t length) {
    size_ += wire::TagLength(number) + wire::VarintLength(length) + length;
  }

  WireNotes& notes_;
  size_t size_ = 0;
};

class WireWriter {
 public:
  // Appends `size` bytes to the output: what the sizer counted, with what it noted.
  WireWriter(std::string& output, size_t size, const WireNotes& notes)
      : length_(notes.lengths.data()), time_(notes.times.data()) {
    const size_t start = output.size();
    output.resize(start + size);
    at_ = output.data() + start;
  }
  WireWriter(const WireWriter&) = delete;
  WireWriter& operator=(const WireWriter&) = delete;

  [[gnu::always_inline]] void Varint(uint32_t number, uint64_t value) {
    Put(wire::Tag(number, protozero::pbf_wire_type::varint));
    Put(value);
  }
  [[gnu::always_inline]] void Float(uint32_t number, float value) {
    Put(wire::Tag(number, protozero::pbf_wire_type::fixed32));
    const auto bytes = ToLittleEndian(value);
    at_ = std::copy(bytes.begin(), bytes.end(), at_);
  }
  [[gnu::always_inline]] void Text(uint32_t number, std::string_view text) {
    Delimited(number, text.size());
    at_ += text.copy(at_, text.size());
  }
  template <typename Form>
  [[gnu::always_inline]] void Time(uint32_t number, const Form&) {
    const WireTime time = *time_++;
    Delimited(number, wire::TimeLength(time));
    if (time.value != 0) Varint(wire::kTimeValueField, protozero::encode_zigzag64(time.value));
    if (time.scale != 0) Varint(wire::kTimeScaleField, time.scale);
  }

  struct Opened {};
  [[gnu::always_inline]] Opened BeginMessage(uint32_t number) {
    Delimited(number, *length_++);
    return {};
  }
  void EndMessage(uint32_t, Opened) {}

 private:
  [[gnu::always_inline]] void Put(uint64_t varint) {
    for (; varint >= 0x80; varint >>= 7) *at_++ = static_cast<char>(varint | 0x80);
    *at_++ = static_cast<char>(varint);
  }
  [[gnu::always_inline]] void Delimited(uint32_t number, size_t length) {
    Put(wire::Tag(number, protozero::pbf_wire_type::length_delimited));
    Put(length);
  }

  char* at_;
  const uint32_t* length_;
  const WireTime* time_;
};

// Notes for the sizer that are kept from one message to the next on each thread, so that writing
// needs no allocation but the output's. Empty.
WireNotes& ReusedNotes();

}  // namespace plumtail
