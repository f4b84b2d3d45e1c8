#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/cipher.h"
#include "base/format.h"
#include "base/formats/json_value.h"

// JSON as the whole publisher's layer reads and writes it, and the installation's user id.
namespace plumtail::FrameworkUtils {

std::string_view TrimByteOrderMarks(std::string_view text);

// The rough test by which the layer tells an answer in JSON from an empty or a plain one.
bool HasBraces(std::string_view text);

template <typename T>
std::string JsonSerialize(const T& inputClass, bool isIntend = false) {
  return WriteJson(inputClass).ToString(isIntend);
}

template <typename T>
std::string JsonSerializeWithBase64(const T& inputClass) {
  return EncodeBase64(JsonSerialize(inputClass));
}

// A JSON null gives a new T. Throws FormatError.
template <typename T>
T JsonDeserialize(std::string_view json) {
  T value{};
  ReadJson(JsonValue::Parse(TrimByteOrderMarks(json)), value);
  return value;
}

// None for a text that does not read as a T.
template <typename T>
std::optional<T> TryJsonDeserialize(std::string_view json) {
  try {
    return JsonDeserialize<T>(json);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

// Any fault gives a new T.
template <typename T>
T JsonDeserializeWithBase64(std::string_view b) {
  return TryJsonDeserialize<T>(DecodeBase64(TrimByteOrderMarks(b)).value_or("")).value_or(T{});
}

// Made on first use, and the same ever after.
std::string GetRandomUserId();

}  // namespace plumtail::FrameworkUtils
