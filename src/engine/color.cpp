/*
 * Widens each short form to eight hex digits, then decodes them into four bytes, one a channel.
 */
#include "engine/color.h"

#include <string>

#include "base/cipher.h"

namespace plumtail {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // "#f80" becomes "ff8800", and the next line makes it opaque: "ff8800ff".
  if (digits.size() == 3) digits = {text[1], text[1], text[2], text[2], text[3], text[3]};
  if (digits.size() == 6) digits += "ff";
  const auto bytes = DecodeHex(digits);
  if (!bytes || bytes->size() != 4) return std::nullopt;
  const auto channel = [&](int i) { return static_cast<unsigned char>((*bytes)[i]) / 255.f; };
  return Color{channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace plumtail
