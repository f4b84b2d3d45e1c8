/*
 * Wraps OpenSSL and zlib so that callers pass and receive strings of raw bytes. Base64, hex and
 * AES decoding answer none for input they cannot read, while wrong AES sizes and a failing digest
 * or random source throw. Both AES directions go through RunAes, and the one-argument Md5 goes
 * through the two-argument one. The OpenSSL contexts are owned by smart pointers, so they are
 * freed on the failing paths too.
 */
#include "base/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace plumtail {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Serves both directions: `encrypt` picks the one that OpenSSL sets up. A bad key or vector size
// is the caller's mistake and throws, whereas none means that OpenSSL refused a step.
std::optional<std::string> RunAes(std::string_view input, std::string_view key,
                                  std::string_view vector, bool encrypt) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  if (!cipher || vector.size() != 16) throw std::invalid_argument("Bad AES key or vector size");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become 32.
  // The string is cut to the true length at the end.
  std::string output(input.size() + 16, '\0');
  int body = 0;
  int tail = 0;
  // The final step writes after the `body` bytes already produced. When decrypting it also checks
  // the padding, which is how a wrong key or damaged bytes usually show themselves.
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(vector), encrypt) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), input.size()) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus one for the zero that EVP_EncodeBlock writes
  // at the end: 5 bytes need 8 + 1. The returned length leaves that zero out.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), bytes.size()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // White space is rare, and a copy without it is made only when there is some.
  std::string packed;
  if (std::ranges::any_of(" \t\r\n", [&](char space) { return text.find(space) != text.npos; })) {
    packed = text;
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    text = packed;
  }
  // OpenSSL reads '=' as a zero anywhere and skips a trailing '-', so both are checked here.
  const size_t digits = text.find_last_not_of('=') + 1;
  // For "QQ==" there are 2 digits and a padding of 2. When the text is empty or all '=', the
  // search finds nothing and adding one wraps `digits` to 0, so "" passes and "====" fails with a
  // padding of 4.
  const size_t padding = text.size() - digits;
  if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits ||
      text.find('-') != text.npos) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Buffer(bytes), Bytes(text), text.size()) != std::ssize(bytes)) {
    return std::nullopt;
  }
  // OpenSSL counts padding as zero bytes: "QQ==" decodes to 3 bytes, and dropping 2 leaves "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string EncodeHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::optional<std::string> DecodeHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (const char* at = text.data(); at != text.data() + text.size(); at += 2) {
    uint8_t byte = 0;
    // Both characters must be used up: "4g" stops after the 4 and answers none. Either letter case
    // is read, and two digits cannot exceed a byte.
    if (std::from_chars(at, at + 2, byte, 16).ptr != at + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
  // If OpenSSL fails here, value() throws std::bad_optional_access.
  return RunAes(plain, key, vector, true).value();
}

std::optional<std::string> DecryptAes(std::string_view bytes, std::string_view key,
                                      std::string_view vector) {
  return RunAes(bytes, key, vector, false);
}

std::string Md5(std::string_view bytes) { return Md5(bytes, {}); }

std::string Md5(std::string_view first, std::string_view second) {
  // Looked up once: the library would look the algorithm up by name, under a lock, for every
  // digest, which costs as much as the digest of a request.
  static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  std::string digest(kMd5Bytes, '\0');
  if (!md5 || !context || !EVP_DigestInit_ex(context.get(), md5, nullptr) ||
      !EVP_DigestUpdate(context.get(), first.data(), first.size()) ||
      !EVP_DigestUpdate(context.get(), second.data(), second.size()) ||
      !EVP_DigestFinal_ex(context.get(), Buffer(digest), nullptr)) {
    throw std::runtime_error("No MD5 digest");
  }
  return digest;
}

uint32_t Crc32(std::string_view bytes) { return crc32_z(0, Bytes(bytes), bytes.size()); }

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // Checked because a failure could otherwise pass the zero-filled buffer off as random.
  if (RAND_bytes(Buffer(bytes), count) != 1) throw std::runtime_error("No secure random source");
  return bytes;
}

}  // namespace plumtail
