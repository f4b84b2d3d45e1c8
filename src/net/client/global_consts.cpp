/*
 * Turns the key texts in the settings into raw values and throws std::invalid_argument when one
 * has the wrong size.
 */
#include "net/client/global_consts.h"

#include <stdexcept>

#include "base/cipher.h"
#include "base/settings.h"

namespace plumtail {
namespace {

constexpr size_t kKeyTextLength = 39;

std::string DecodeKey(std::string_view base64, const char* complaint) {
  // Text that fails to decode becomes empty and so fails the same size check. A padded text of 24
  // characters gives 16 bytes and one of 44 gives 32, but 24 bytes are refused.
  std::string bytes = DecodeBase64(base64).value_or("");
  if (bytes.size() != 16 && bytes.size() != 32) throw std::invalid_argument(complaint);
  return bytes;
}

}  // namespace

AESKey::AESKey(std::string_view base64TypeKey, std::string_view base64TypeSalt)
    : m_Key(DecodeKey(base64TypeKey, "AESKey invalid key size, key size must 16 or 32")),
      m_IV(DecodeKey(base64TypeSalt, "AESKey invalid salt size, salt size must 16 or 32")) {}

namespace GlobalConsts {

AESKey DEFAULT_AESKEY(const Settings& settings) {
  return AESKey(settings.shared_aes_key, settings.shared_aes_vector);
}

std::string encripy_string(const Settings& settings) {
  if (settings.shared_key_text.size() != kKeyTextLength) {
    throw std::invalid_argument("\"shared_key_text\" must have 39 characters");
  }
  return settings.shared_key_text;
}

uint8_t encriptKey(const Settings& settings) {
  const std::string byte = DecodeHex(settings.shared_key_byte).value_or("");
  if (byte.size() != 1) {
    throw std::invalid_argument("\"shared_key_byte\" must be 2 hexadecimal digits");
  }
  // char may be signed: "f0" can arrive as -16, and the cast turns it back into 240.
  return static_cast<uint8_t>(byte[0]);
}

}  // namespace GlobalConsts
}  // namespace plumtail
