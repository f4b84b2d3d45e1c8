#pragma once

#include <optional>

#include "net/library/http_requester.h"
#include "net/library/plum_packet.h"

namespace plumtail {

// The whole pipeline to one game server: frame, cipher and request tasks.
class PlumHttpBaseRequester {
 public:
  // The host has no slash at its end. The settings hold the cipher's key lists.
  PlumHttpBaseRequester(std::string host, const UnhandledErrorAction& unhandledErrorCallback,
                        ProtoBufSerializerWithTypeModel requestDataSerializer,
                        ProtoBufSerializerWithTypeModel responseDataSerializer,
                        int32_t contentVersion, const Settings& settings);

  template <RequestPacket Packet>
  void Bind(std::string_view page) {
    requester_.Bind<Packet>(page);
  }

  // Answers the frame's key byte. A request that is sent again after its attempts have failed
  // passes the key byte of its first frame, so that the server gets the same bytes and knows them
  // for a retry of what it may already have booked.
  template <RequestPacket Packet, typename Delivery>
  uint8_t Request(const Packet& requestPacket, Delivery responseDeliveryObject,
                  ResponseActionFor<Packet, Delivery> responseHandler, ErrorAction errorHandler,
                  TimeSpan timeout, int retryCount, bool isWeakReferenceHandler,
                  std::optional<uint8_t> keyByte = std::nullopt) {
    const uint8_t key = keyByte ? RepeatKeyByte(*keyByte) : NextKeyByte();
    requester_.Request(kXorEncriptType, key, requestPacket, std::move(responseDeliveryObject),
                       std::move(responseHandler), std::move(errorHandler), timeout, retryCount,
                       isWeakReferenceHandler);
    return key;
  }

  void Update(TimeSpan deltaTime) { requester_.Update(deltaTime); }

 private:
  uint8_t NextKeyByte();
  uint8_t RepeatKeyByte(uint8_t key);
  void UnhandledErrorCallback(const std::string& message, const std::exception* exception) const;

  WeakReferenceAction<const std::string&, const std::exception*> unhandledErrorCallback_;
  PlumPacketEncripterStore::EncriptRandomKeyGenerator saltGenerator_;
  std::optional<uint8_t> last_key_byte_;
  HttpRequesterForClient requester_;
};

}  // namespace plumtail
