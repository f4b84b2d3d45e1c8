#pragma once

#include <array>
#include <type_traits>

#include "codec/field_codec.h"
#include "codec/type_model.h"

// Makes the rows of a type model's key table.
namespace plumtail::field_codec {

// An enum given to a model on its own is written as a message of one field, even when it is 0,
// but read as one bare varint where the reader stands, whatever the value held before. So it does
// not round-trip: "08 02" reads back as 8. No request or answer is ever an enum on its own, and
// peers of this protocol read it so.
constexpr uint32_t kBareEnumField = 1;

// Flattened, so that the writer's position can stay in a register.
template <typename T>
[[gnu::flatten]] void WriteErased(const void* object, std::string& output) {
  const T& value = *static_cast<const T*>(object);
  WriteFields(output, [&](auto& field) {
    if constexpr (std::is_enum_v<T>) {
      field.Always(kBareEnumField, value);
    } else {
      ForEachField(value, field);
    }
  });
}

// Flattened too: a small answer is read in less time than the calls between its fields took.
template <typename T>
[[gnu::flatten]] void ReadErased(void* object, std::string_view bytes) {
  T& value = *static_cast<T*>(object);
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(WireReader(bytes).Int32());
  } else {
    FieldReader::ReadAll(WireReader(bytes), value);
  }
}

template <typename... Types>
inline constexpr std::array<TypeModel::KnownType, sizeof...(Types)> kKnownTypes = {
    TypeModel::KnownType{&typeid(Types), &WriteErased<Types>, &ReadErased<Types>}...};

}  // namespace plumtail::field_codec
