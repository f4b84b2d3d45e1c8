#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/cipher.h"
#include "codec/type_model.h"
#include "net/library/encripter.h"
#include "net/library/packet_header.h"

// The layers between a message and an HTTP body. None has state that changes, so any thread may
// use them. Whatever is wrong with what a peer sent throws ProtocolError.
namespace plumtail {

// A frame's body: one protocol-buffer message.
class ProtoBufSerializerWithTypeModel {
 public:
  explicit ProtoBufSerializerWithTypeModel(TypeModel model) : protoBufTypeModel_(model) {}

  template <typename Data>
  void Serialize(std::string& frame, const Data& data) const {
    protoBufTypeModel_.Serialize(protoBufTypeModel_.ExpectedKey(typeid(Data)), data, frame);
  }
  template <typename Data>
  Data Deserialize(std::string_view body) const {
    return protoBufTypeModel_.Read<Data>(body);
  }

 private:
  TypeModel protoBufTypeModel_;
};

// A frame: the header, then the enciphered body up to the end.
class PakcetSerializerWithNoPacketSize {
 public:
  PakcetSerializerWithNoPacketSize(ProtoBufSerializerWithTypeModel dataSerialzier,
                                   StaticSizeEncripterStore encripterStore)
      : dataSerialzier_(dataSerialzier), encripterStore_(std::move(encripterStore)) {}

  template <typename Data>
  std::string Serialize(const FixedSizeHttpBinaryHeader& header, const Data& data) const {
    std::string frame = FixedSizeHttpBinaryHeaderSerializer::Serialize(header);
    dataSerialzier_.Serialize(frame, data);
    Seal(frame, header);
    return frame;
  }
  template <typename Data>
  Data Deserialize(std::string frame, FixedSizeHttpBinaryHeader& header) const {
    header = FixedSizeHttpBinaryHeaderSerializer::Deserialize(frame);
    return dataSerialzier_.Deserialize<Data>(Open(frame, header));
  }

 private:
  void Seal(std::string& frame, const FixedSizeHttpBinaryHeader& header) const;
  // Deciphers in place, and answers the body.
  std::string_view Open(std::string& frame, const FixedSizeHttpBinaryHeader& header) const;

  ProtoBufSerializerWithTypeModel dataSerialzier_;
  StaticSizeEncripterStore encripterStore_;
};

// An HTTP body: a frame as Base64 text.
class HttpBasicSerializer {
 public:
  explicit HttpBasicSerializer(PakcetSerializerWithNoPacketSize serializer)
      : serializer_(std::move(serializer)) {}

  template <typename Packet>
  std::string Serializer(const FixedSizeHttpBinaryHeader& header, const Packet& packet) const {
    return EncodeBase64(serializer_.Serialize(header, packet));
  }
  template <typename Packet>
  Packet Deserializer(std::string_view base64String, FixedSizeHttpBinaryHeader& header) const {
    return serializer_.Deserialize<Packet>(ToFrame(base64String), header);
  }
  template <typename Packet>
  Packet Deserializer(std::string_view base64String) const {
    FixedSizeHttpBinaryHeader header;
    return Deserializer<Packet>(base64String, header);
  }

 private:
  static std::string ToFrame(std::string_view base64String);

  PakcetSerializerWithNoPacketSize serializer_;
};

}  // namespace plumtail
