#include "net/library/encripter.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "codec/protocol_error.h"

namespace plumtail {

void StaticSizeShaker::XorShake(std::span<char> array, size_t startOffset, size_t count,
                                std::string_view basekeyList, uint8_t randomKey) {
  const std::span<char> bytes = array.subspan(startOffset, count);
  const size_t period = basekeyList.size();
  // The mask repeats every eight periods, which is a whole number of words: answers of a hundred
  // kilobytes are shaken a word at a time rather than a byte.
  constexpr size_t kLongestWordedKey = 64;
  std::array<uint64_t, kLongestWordedKey> mask;
  const size_t words = period <= kLongestWordedKey && count >= 8 * period ? period : 0;
  const auto mask_bytes = std::as_writable_bytes(std::span(mask).first(words));
  for (size_t at = 0; at < mask_bytes.size(); ++at) {
    mask_bytes[at] = std::byte(basekeyList[(startOffset + at) % period] ^ randomKey);
  }
  size_t done = 0;
  for (; done + mask_bytes.size() <= bytes.size() && words > 0; done += mask_bytes.size()) {
    for (size_t word = 0; word < words; ++word) {
      uint64_t value;
      std::memcpy(&value, &bytes[done + 8 * word], 8);
      value ^= mask[word];
      std::memcpy(&bytes[done + 8 * word], &value, 8);
    }
  }
  size_t position = (startOffset + done) % period;
  for (char& byte : bytes.subspan(done)) {
    byte = static_cast<char>(byte ^ randomKey ^ basekeyList[position]);
    if (++position == period) position = 0;
  }
}

XORStaticSizeEncripter::XORStaticSizeEncripter(std::string encriptKey)
    : encriptKey_(std::move(encriptKey)) {
  if (encriptKey_.empty()) {
    throw std::invalid_argument("XOREncripter.XOREncripter, encriptKey can not support null");
  }
}

void XORStaticSizeEncripter::Encript(std::span<char> array, size_t startOffset, size_t count,
                                     uint8_t randomKey) const {
  StaticSizeShaker::XorShake(array, startOffset, count, encriptKey_, randomKey);
}

void XORStaticSizeEncripter::Decreipt(std::span<char> array, size_t startOffset, size_t count,
                                      uint8_t randomKey) const {
  Encript(array, startOffset, count, randomKey);
}

void StaticSizeEncripterStore::Regist(uint8_t key,
                                      std::shared_ptr<const IStaticSizeEncripter> encripter) {
  encripters_[key] = std::move(encripter);
}

void StaticSizeEncripterStore::Encript(uint8_t key, std::span<char> array, size_t startOffset,
                                       size_t count, uint8_t encriptRandomKey) const {
  if (!encripters_.contains(key)) {
    throw std::logic_error(fmt::format("EncripterStore.Encript, not exist encripter : {0}", key));
  }
  encripters_.at(key)->Encript(array, startOffset, count, encriptRandomKey);
}

void StaticSizeEncripterStore::Decript(uint8_t key, std::span<char> array, size_t startOffset,
                                       size_t count, uint8_t encriptRandomKey) const {
  if (!encripters_.contains(key)) {
    throw ProtocolError(fmt::format("EncripterStore.Decript, not exist encripter : {0}", key));
  }
  encripters_.at(key)->Decreipt(array, startOffset, count, encriptRandomKey);
}

}  // namespace plumtail
