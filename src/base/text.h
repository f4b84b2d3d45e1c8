#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

// Letter case is that of ASCII; other characters are left alone.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
struct LessIgnoringCase {
  bool operator()(std::string_view a, std::string_view b) const { return ToUpper(a) < ToUpper(b); }
};

// Texts are UTF-8. Bytes that are not count as one replacement character each.
bool IsValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, size_t count);
// The length in 16-bit units, which is how the server measures names.
size_t Utf16Length(std::string_view text);

}  // namespace plumtail
