#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

// JSON as a small tree, and records that state their members once for reading and writing:
//
//   struct Kettle {
//     int Cups = 2;
//     static constexpr auto JsonFields() { return std::tuple{JsonField{"Cups", &Kettle::Cups}}; }
//   };
namespace plumtail {

struct JsonMember;

class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<JsonMember>;  // In the order of the text.

  // Throws FormatError, which never quotes the text: it may hold a key or a receipt.
  static JsonValue Parse(std::string_view text);
  std::string ToString(bool indented = false) const;

  bool IsNull() const { return held.index() == 0; }
  // Null when the value is of another kind.
  template <typename T>
  const T* As() const {
    return std::get_if<T>(&held);
  }
  // Each throws FormatError for a value of another kind.
  const Array& Items() const;
  const Object& Members() const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> held;
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

template <typename Pointer>
struct JsonField {
  const char* name;
  Pointer member;
};

template <typename T>
concept JsonRecord = requires {
  T::JsonFields();
};
template <typename T>
concept JsonMap = std::same_as<typename T::key_type, std::string>;

// Reading fills `into` in place. A null or an absent member leaves what is there, a number may
// stand for a text and the reverse, and whatever else does not fit throws FormatError.
void ReadJson(const JsonValue& json, bool& into);
void ReadJson(const JsonValue& json, int32_t& into);
void ReadJson(const JsonValue& json, int64_t& into);
void ReadJson(const JsonValue& json, float& into);
void ReadJson(const JsonValue& json, std::string& into);

// Null entries are left out.
template <typename T>
void ReadJson(const JsonValue& json, std::vector<T>& into) {
  if (json.IsNull()) return;
  for (const JsonValue& item : json.Items()) {
    if (!item.IsNull()) ReadJson(item, into.emplace_back());
  }
}

template <JsonMap Map>
void ReadJson(const JsonValue& json, Map& into) {
  if (json.IsNull()) return;
  for (const auto& [name, value] : json.Members()) {
    if (!value.IsNull()) ReadJson(value, into[name]);
  }
}

// The member of that name, in that letter case if there is one, else in any.
const JsonValue* FindJsonMember(const JsonValue& object, std::string_view name);

template <JsonRecord Record>
void ReadJson(const JsonValue& json, Record& into) {
  if (json.IsNull()) return;
  const auto read = [&](const auto& field) {
    if (const JsonValue* value = FindJsonMember(json, field.name)) {
      ReadJson(*value, into.*field.member);
    }
  };
  std::apply([&](const auto&... fields) { (read(fields), ...); }, Record::JsonFields());
}

inline JsonValue WriteJson(bool flag) { return {flag}; }
inline JsonValue WriteJson(int32_t number) { return {int64_t{number}}; }
inline JsonValue WriteJson(int64_t number) { return {number}; }
JsonValue WriteJson(float number);
inline JsonValue WriteJson(const std::string& text) { return {text}; }
template <JsonRecord Record>
JsonValue WriteJson(const Record& record);

template <typename T>
JsonValue WriteJson(const std::vector<T>& list) {
  JsonValue::Array items;
  for (const T& item : list) items.push_back(WriteJson(item));
  return {std::move(items)};
}

template <JsonMap Map>
JsonValue WriteJson(const Map& map) {
  JsonValue::Object members;
  for (const auto& [name, value] : map) members.push_back({name, WriteJson(value)});
  return {std::move(members)};
}

template <JsonRecord Record>
JsonValue WriteJson(const Record& record) {
  const auto write = [&](const auto&... fields) {
    return JsonValue::Object{{fields.name, WriteJson(record.*fields.member)}...};
  };
  return {std::apply(write, Record::JsonFields())};
}

}  // namespace plumtail
