#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"
#include "codec/wire_reader.h"
#include "codec/wire_time.h"
#include "codec/wire_writer.h"
#include "schema/packet.h"

// The one writer and reader of every message and record: a rule for each type that a field can
// have. Only the type models include this.
namespace plumtail::field_codec {

template <typename T>
concept Whole = std::integral<T> || std::is_enum_v<T>;

struct AnyField {
  void operator()(uint32_t, const auto&) const;
};

template <typename T>
concept Record = requires(T& value, AnyField& field) {
  T::Fields(value, field);
};

struct MapEntry {
  int32_t key = 0;
  int32_t value = 0;

  static void Fields(auto& self, auto& field) {
    field(1, self.key);
    field(2, self.value);
  }
};

using IntMap = OrderedMap<int32_t, int32_t>;

// Writes each field that it is called with, unless its value is one that is left out, to a
// WireSizer or a WireWriter: the two passes see the same fields.
template <typename Wire>
class FieldWriter {
 public:
  explicit FieldWriter(Wire& wire) : wire_(wire) {}

  template <Whole T>
  [[gnu::always_inline]] void operator()(uint32_t number, T value) {
    if (value != T{}) Always(number, value);
  }
  // Written unless it equals 0, as -0 does; tested on its bits, which takes no float compare.
  [[gnu::always_inline]] void operator()(uint32_t number, float value) {
    if ((std::bit_cast<uint32_t>(value) & 0x7fff'ffff) != 0) wire_.Float(number, value);
  }
  [[gnu::always_inline]] void operator()(uint32_t number, const NullableText& text) {
    if (!text.IsNull()) wire_.Text(number, text);
  }
  [[gnu::always_inline]] void operator()(uint32_t number, TimeSpan span) {
    if (span != TimeSpan()) wire_.Time(number, [span] { return ToWireTime(span); });
  }
  [[gnu::always_inline]] void operator()(uint32_t number, DateTime date) {
    wire_.Time(number, [date] { return ToWireTime(date); });
  }
  void operator()(uint32_t number, const Record auto& record) { Always(number, record); }
  template <Record T>
  void operator()(uint32_t number, const std::optional<T>& record) {
    if (record) Always(number, *record);
  }
  template <typename T>
  void operator()(uint32_t number, const std::vector<T>& list) {
    for (const T& element : list) Always(number, element);
  }
  void operator()(uint32_t number, const IntMap& map) {
    for (const auto& [key, value] : map) Always(number, MapEntry{key, value});
  }

  [[gnu::always_inline]] void Always(uint32_t number, Whole auto value) {
    wire_.Varint(number, static_cast<uint64_t>(value));
  }
  void Always(uint32_t number, const Record auto& record) {
    const auto opened = wire_.BeginMessage(number);
    ForEachField(record, *this);
    wire_.EndMessage(number, opened);
  }

 private:
  Wire& wire_;
};

// Appends a message's fields to the output: sized first, then written into room made once.
template <typename Write>
void WriteFields(std::string& output, const Write& write) {
  WireNotes& notes = ReusedNotes();
  WireSizer sizer(notes);
  FieldWriter counting(sizer);
  write(counting);
  WireWriter writer(output, sizer.Size(), notes);
  FieldWriter writing(writer);
  write(writing);
}

// Takes the reader's current field into the member of that number, when it is called with one.
// Plain values are overwritten, records merge, lists and maps grow.
class FieldReader {
 public:
  static void ReadAll(WireReader reader, Record auto& record) {
    const auto& members = MembersOf<std::remove_cvref_t<decltype(record)>>();
    auto* const base = reinterpret_cast<char*>(&record);
    while (reader.NextField()) {
      const uint32_t number = reader.Number();
      if (number < members.size() && members[number].read) {
        members[number].read(reader, base + members[number].offset);
      } else {
        reader.Skip();
      }
    }
  }

 private:
  // Where the member of a field number lies in its record, and how it is read. Looked up by the
  // number, a field is found at once, where asking each member in turn cost a compare for every
  // member of the record at every field.
  struct Member {
    ptrdiff_t offset = 0;
    void (*read)(WireReader&, char*) = nullptr;
  };

  template <Record T>
  static const std::vector<Member>& MembersOf() {
    static const std::vector<Member> members = [] {
      std::vector<Member> found;
      T sample{};
      auto* const base = reinterpret_cast<char*>(&sample);
      ForEachField(sample, [&]<typename M>(uint32_t number, M& member) {
        if (number >= found.size()) found.resize(number + 1);
        found[number] = {reinterpret_cast<char*>(&member) - base, &ReadMember<M>};
      });
      return found;
    }();
    return members;
  }

  template <typename M>
  static void ReadMember(WireReader& reader, char* member) {
    FieldReader(reader).Read(*reinterpret_cast<M*>(member));
  }

  explicit FieldReader(WireReader& reader) : reader_(reader) {}

  void Read(bool& value) { value = reader_.Bool(); }
  void Read(int16_t& value) { value = reader_.Int16(); }
  void Read(int32_t& value) { value = reader_.Int32(); }
  void Read(int64_t& value) { value = reader_.Int64(); }
  void Read(uint64_t& value) { value = reader_.UInt64(); }
  void Read(float& value) { value = reader_.Float(); }
  void Read(NullableText& text) { text = reader_.Text(); }
  void Read(TimeSpan& span) { span = ReadTimeSpan(reader_); }
  void Read(DateTime& date) { date = ReadDateTime(reader_); }
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Read(Enum& value) { value = static_cast<Enum>(reader_.Int32()); }
  void Read(Record auto& record) { ReadAll(reader_.Message(), record); }
  template <Record T>
  void Read(std::optional<T>& record) {
    Read(record ? *record : record.emplace());
  }
  template <Record T>
  void Read(std::vector<T>& list) {
    Read(list.emplace_back());
  }
  template <std::integral T>
  void Read(std::vector<T>& list) {
    if (reader_.Type() != WireType::Delimited) return Read(list.emplace_back());
    WireReader packed = reader_.Packed();
    while (!packed.AtEnd()) FieldReader(packed).Read(list.emplace_back());
  }
  void Read(IntMap& map) {
    MapEntry entry;
    Read(entry);
    map[entry.key] = entry.value;
  }

  WireReader& reader_;
};

}  // namespace plumtail::field_codec
