#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace plumtail {

// Text that does not have the form it should: a pattern, a number, a date.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes a number by a pattern: "" (shortest form), "D2" (at least two digits), or a picture of
// '#', '0', ',' and '.' such as "#,##0.0". A '#' writes no zero, so "#,##" of 0 is empty.
std::string FormatNumber(int64_t value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

// One argument of Format.
class FormatArgument {
 public:
  template <std::integral T>
  FormatArgument(T value) : value_(static_cast<int64_t>(value)) {}
  FormatArgument(bool value) : value_(std::string_view(value ? "True" : "False")) {}
  FormatArgument(float value);
  FormatArgument(double value) : value_(value) {}
  FormatArgument(std::string_view value) : value_(value) {}
  FormatArgument(const std::string& value) : value_(std::string_view(value)) {}
  FormatArgument(const char* value) : value_(std::string_view(value)) {}

  std::string ToString(std::string_view pattern) const;
  // Whether it is a count of one, for which English writes the singular.
  bool IsOne() const;

 private:
  std::variant<int64_t, double, std::string_view> value_;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills the placeholders of a text that comes from data: "{0}", "{1:D2}", "{0:#,##}". A choice of
// words, "{0|day|days}", writes the first for a count of one and the second for any other count.
// Doubled braces stand for one. Throws FormatError when a placeholder has no argument.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace plumtail
