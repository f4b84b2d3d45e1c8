/*
 * Cuts, joins and recases byte strings, and converts between UTF-8 and code points. Split, Trim
 * and the case functions look at single ASCII bytes, which never occur inside a multi-byte UTF-8
 * character, so they keep valid text valid. Counting and shortening go through DecodeUtf8 and so
 * treat malformed bytes alike.
 */
#include "base/text.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>

namespace plumtail {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Bytes from 0x80 up lie outside both letter ranges, whether char is signed or not.
std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  while (!(text = Trim(text)).empty()) {
    // Trim has left a non-space byte in front, so each word takes at least one byte and the loop
    // ends.
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  // When all is white space the search gives npos, which min turns into the full size. Below, npos
  // + 1 then wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kWhiteSpace)));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty piece would match at 0 forever. Inserted text is not searched again: "aaa" with "aa"
  // to "b" gives "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (auto at = text.begin(); at != text.end();) {
    // Everything before the first invalid byte is known to be good, which the unchecked conversion
    // relies on. Only one byte is then passed over, so a cut-off E2 82 yields two replacement
    // characters.
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += U'\uFFFD';
    at = invalid + 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  // Throws for surrogates and values above 0x10FFFF; DecodeUtf8 produces neither.
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

std::string FirstCharacters(std::string_view text, size_t count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

size_t Utf16Length(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  // A character above 0xFFFF takes a surrogate pair, so "a" and U+1F600 together measure 3.
  return characters.size() +
         std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
}

}  // namespace plumtail
