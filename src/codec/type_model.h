#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "codec/protocol_error.h"

namespace plumtail {

// Writes and reads the types of one direction of the protocol, each under its key. The writers and
// readers are compiled once, behind the key table, so using a model costs its caller nothing.
// A model has no state: it is cheap to copy, and any thread may use it.
class TypeModel {
 public:
  static constexpr int32_t kNoKey = -1;

  struct KnownType {
    const std::type_info* type;
    void (*write)(const void* object, std::string& output);
    void (*read)(void* object, std::string_view bytes);
  };

  // These two throw std::logic_error for a type that the model lacks, and Read throws
  // ProtocolError for malformed bytes. No bytes at all are a message with every field at its
  // default.
  template <typename T>
  std::string Write(const T& message) const {
    std::string bytes;
    Serialize(ExpectedKey(typeid(T)), message, bytes);
    return bytes;
  }
  template <typename T>
  T Read(std::string_view bytes) const {
    T message{};
    Deserialize(ExpectedKey(typeid(T)), message, bytes);
    return message;
  }

  int32_t GetKeyImpl(const std::type_info& type) const;
  // The type's key; std::logic_error when it has none.
  int32_t ExpectedKey(const std::type_info& type) const;

  // Serialize appends; Deserialize merges into the value. With a key outside the table they do
  // nothing and answer false; with the key of another type they throw std::bad_cast.
  template <typename T>
  bool Serialize(int32_t key, const T& value, std::string& output) const {
    const KnownType* known = Find(key, typeid(T));
    if (known) known->write(&value, output);
    return known != nullptr;
  }
  template <typename T>
  bool Deserialize(int32_t key, T& value, std::string_view bytes) const {
    const KnownType* known = Find(key, typeid(T));
    if (known) known->read(&value, bytes);
    return known != nullptr;
  }

  static constexpr bool SerializeDateTimeKind() { return false; }

 protected:
  explicit TypeModel(std::span<const KnownType> knownTypes) : knownTypes_(knownTypes) {}

 private:
  const KnownType* Find(int32_t key, const std::type_info& type) const;

  std::span<const KnownType> knownTypes_;  // By key.
};

// The requests, with the records and enums that they carry.
class PlumClientPacketDataSerializerRequest final : public TypeModel {
 public:
  PlumClientPacketDataSerializerRequest();
};

// The responses, each under its request's key, with the records and enums that they carry.
class PlumClientPacketDataSerializerResponse final : public TypeModel {
 public:
  PlumClientPacketDataSerializerResponse();
};

}  // namespace plumtail
