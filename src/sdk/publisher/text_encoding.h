#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumtail {

// How a text lies in bytes outside the game, where all texts are UTF-8.
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

std::string EncodeText(TextEncoding encoding, std::string_view text);
// None for bytes that are no text in that encoding.
std::optional<std::string> DecodeText(TextEncoding encoding, std::string_view bytes);
// What their byte-order mark names; UTF-8 without one.
TextEncoding EncodingOf(std::string_view bytes);

}  // namespace plumtail
