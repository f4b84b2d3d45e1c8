#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

// The save store's cipher, with the key and vector of the build's settings. The vector is fixed on
// purpose: key names are encrypted too, and must come out the same to be found again.
class SimpleAES {
 public:
  using Bytes = std::vector<uint8_t>;

  SimpleAES();

  // Text to Base64 and back. An empty text stays empty, and decrypts to none, as a damaged one
  // does.
  std::string Encrypt(std::string_view text) const;
  std::optional<std::string> Decrypt(std::string_view text) const;

  Bytes Encrypt(std::span<const uint8_t> bytes) const;
  std::optional<Bytes> Decrypt(std::span<const uint8_t> bytes) const;

 private:
  std::string key_;
  std::string vector_;
};

inline namespace BrimStringExtensions {

inline std::string ToEncrypt(std::string_view text) { return SimpleAES().Encrypt(text); }
inline std::optional<std::string> ToDecrypt(std::string_view text) {
  return SimpleAES().Decrypt(text);
}

}  // namespace BrimStringExtensions

}  // namespace plumtail
