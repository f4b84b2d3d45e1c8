#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace plumtail {

// A cipher that works in place, on `count` bytes of a frame from `startOffset`.
class IStaticSizeEncripter {
 public:
  virtual ~IStaticSizeEncripter() = default;

  virtual void Encript(std::span<char> array, size_t startOffset, size_t count,
                       uint8_t randomKey) const = 0;
  virtual void Decreipt(std::span<char> array, size_t startOffset, size_t count,
                        uint8_t randomKey) const = 0;
};

namespace StaticSizeShaker {

// Its own inverse. The key list is lined up with the start of the array, not with the offset.
void XorShake(std::span<char> array, size_t startOffset, size_t count, std::string_view basekeyList,
              uint8_t randomKey);

}  // namespace StaticSizeShaker

// The cipher that the game server speaks. It obscures a body; it does not keep it secret.
class XORStaticSizeEncripter final : public IStaticSizeEncripter {
 public:
  // Throws std::invalid_argument for an empty key list.
  explicit XORStaticSizeEncripter(std::string encriptKey);

  void Encript(std::span<char> array, size_t startOffset, size_t count,
               uint8_t randomKey) const override;
  void Decreipt(std::span<char> array, size_t startOffset, size_t count,
                uint8_t randomKey) const override;

 private:
  std::string encriptKey_;
};

// The ciphers of one direction, by a header's EncriptType.
class StaticSizeEncripterStore {
 public:
  void Regist(uint8_t key, std::shared_ptr<const IStaticSizeEncripter> encripter);

  // A missing cipher is our own mistake when enciphering (std::logic_error), and the peer's when
  // deciphering (ProtocolError).
  void Encript(uint8_t key, std::span<char> array, size_t startOffset, size_t count,
               uint8_t encriptRandomKey) const;
  void Decript(uint8_t key, std::span<char> array, size_t startOffset, size_t count,
               uint8_t encriptRandomKey) const;

 private:
  std::map<uint8_t, std::shared_ptr<const IStaticSizeEncripter>> encripters_;
};

}  // namespace plumtail
