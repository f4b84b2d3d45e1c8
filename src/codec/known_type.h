#pragma once

#include <array>
#include <type_traits>

#include "codec/field_codec.h"
#include "codec/type_model.h"

// Makes the rows of a type model's key table.
namespace plumtail::field_codec {

// An enum on its own travels as a message of one field, which is written even when it is 0.
template <typename Enum>
struct BareEnum {
  static constexpr uint32_t kField = 1;

  Enum& value;

  static void Fields(auto& self, auto& field) { field(kField, self.value); }
};

// Flattened, so that the writer's position can stay in a register.
template <typename T>
[[gnu::flatten]] void WriteErased(const void* object, std::string& output) {
  const T& value = *static_cast<const T*>(object);
  WriteFields(output, [&](auto& field) {
    if constexpr (std::is_enum_v<T>) {
      field.Always(BareEnum<T>::kField, value);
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
    BareEnum<T> message{value};
    FieldReader::ReadAll(WireReader(bytes), message);
  } else {
    FieldReader::ReadAll(WireReader(bytes), value);
  }
}

template <typename... Types>
inline constexpr std::array<TypeModel::KnownType, sizeof...(Types)> kKnownTypes = {
    TypeModel::KnownType{&typeid(Types), &WriteErased<Types>, &ReadErased<Types>}...};

}  // namespace plumtail::field_codec
