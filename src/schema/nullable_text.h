#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace plumtail {

// A text field. On the wire a text that was never set is left out, while an empty one is written.
// Few callers care, so this is a std::string in every other way, and null reads as empty.
class NullableText final : public std::string {
 public:
  NullableText() = default;
  NullableText(std::string text) : std::string(std::move(text)), is_set_(true) {}
  NullableText(std::string_view text) : std::string(text), is_set_(true) {}
  NullableText(const char* text) : std::string(text), is_set_(true) {}

  bool IsNull() const { return !is_set_ && empty(); }

  // Tells null from empty. A template, so that comparing with other strings stays std::string's.
  template <std::same_as<NullableText> Other>
  bool operator==(const Other& other) const {
    return IsNull() == other.IsNull() && compare(other) == 0;
  }

 private:
  bool is_set_ = false;
};

}  // namespace plumtail
