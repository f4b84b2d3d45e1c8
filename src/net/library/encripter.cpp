#include "net/library/encripter.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "codec/protocol_error.h"

namespace plumtail {

void StaticSizeShaker::XorShake(std::span<char> array, size_t startOffset, size_t count,
                                std::string_view basekeyList, uint8_t randomKey) {
  size_t position = startOffset % basekeyList.size();
  for (char& byte : array.subspan(startOffset, count)) {
    byte = static_cast<char>(byte ^ randomKey ^ basekeyList[position]);
    if (++position == basekeyList.size()) position = 0;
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
