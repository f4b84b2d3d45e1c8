#include "sdk/publisher/text_encoding.h"

#include <utf8.h>

#include <iterator>

#include "base/text.h"

namespace plumtail {
namespace {

// Which of a 16-bit unit's two bytes is the low one.
size_t LowByte(TextEncoding encoding) { return encoding == TextEncoding::Utf16BigEndian ? 1 : 0; }

}  // namespace

std::string EncodeText(TextEncoding encoding, std::string_view text) {
  if (encoding == TextEncoding::Utf8) return std::string(text);
  const std::string valid = EncodeUtf8(DecodeUtf8(text));
  std::u16string units;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  std::string bytes(2 * units.size(), '\0');
  for (size_t i = 0; i < units.size(); ++i) {
    bytes[2 * i + LowByte(encoding)] = static_cast<char>(units[i]);
    bytes[2 * i + 1 - LowByte(encoding)] = static_cast<char>(units[i] >> 8);
  }
  return bytes;
}

std::optional<std::string> DecodeText(TextEncoding encoding, std::string_view bytes) {
  if (encoding == TextEncoding::Utf8) {
    return IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
  }
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::u16string units;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    const auto low = static_cast<unsigned char>(bytes[i + LowByte(encoding)]);
    const auto high = static_cast<unsigned char>(bytes[i + 1 - LowByte(encoding)]);
    units.push_back(static_cast<char16_t>(high << 8 | low));
  }
  try {
    std::string text;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
  } catch (const utf8::exception&) {
    return std::nullopt;
  }
}

TextEncoding EncodingOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return TextEncoding::Utf16LittleEndian;
  return bytes.starts_with("\xFE\xFF") ? TextEncoding::Utf16BigEndian : TextEncoding::Utf8;
}

}  // namespace plumtail
