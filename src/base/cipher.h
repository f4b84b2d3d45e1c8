#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Encodings, digests and ciphers. Here as everywhere, a std::string may hold raw bytes.
namespace plumtail {

std::string EncodeBase64(std::string_view bytes);
// White space is skipped; anything else that is not Base64 answers none.
std::optional<std::string> DecodeBase64(std::string_view text);

// Lower-case digits.
std::string EncodeHex(std::string_view bytes);
std::optional<std::string> DecodeHex(std::string_view text);

// AES in CBC mode with PKCS7 padding. The key has 16, 24 or 32 bytes and the vector 16; other
// sizes throw std::invalid_argument. Decrypting answers none for bytes that do not unpad.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> DecryptAes(std::string_view bytes, std::string_view key,
                                      std::string_view vector);

inline constexpr size_t kMd5Bytes = 16;

// The digest's 16 bytes.
std::string Md5(std::string_view bytes);
// That of the two one after the other, without joining them.
std::string Md5(std::string_view first, std::string_view second);
uint32_t Crc32(std::string_view bytes);

// For ids and codes that nobody may guess.
std::string SecureRandomBytes(size_t count);

}  // namespace plumtail
