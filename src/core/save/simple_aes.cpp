/*
 * Applies AES with the key and vector copied from the engine's settings at construction. The text
 * overloads wrap the cipher in Base64 so that it can be kept as a string; the byte overloads work
 * on the raw cipher.
 */
#include "core/save/simple_aes.h"

#include "base/cipher.h"
#include "engine/engine.h"

namespace plumtail {

SimpleAES::SimpleAES()
    : key_(Engine::Get().GetSettings().save_key),
      vector_(Engine::Get().GetSettings().save_vector) {}

std::string SimpleAES::Encrypt(std::string_view text) const {
  return text.empty() ? "" : EncodeBase64(EncryptAes(text, key_, vector_));
}

std::optional<std::string> SimpleAES::Decrypt(std::string_view text) const {
  const auto bytes = DecodeBase64(text);
  // Bad Base64 and empty text both stop here, before the cipher is called.
  if (!bytes || bytes->empty()) return std::nullopt;
  return DecryptAes(*bytes, key_, vector_);
}

// Empty input gets no special case here, unlike in the text overload.
SimpleAES::Bytes SimpleAES::Encrypt(std::span<const uint8_t> bytes) const {
  const std::string cipher = EncryptAes(std::string(bytes.begin(), bytes.end()), key_, vector_);
  return Bytes(cipher.begin(), cipher.end());
}

std::optional<SimpleAES::Bytes> SimpleAES::Decrypt(std::span<const uint8_t> bytes) const {
  const auto plain = DecryptAes(std::string(bytes.begin(), bytes.end()), key_, vector_);
  if (!plain) return std::nullopt;
  return Bytes(plain->begin(), plain->end());
}

}  // namespace plumtail
