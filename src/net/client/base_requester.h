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

  template <RequestPacket Packet, typename Delivery>
  void Request(const Packet& requestPacket, Delivery responseDeliveryObject,
               ResponseActionFor<Packet, Delivery> responseHandler, ErrorAction errorHandler,
               TimeSpan timeout, int retryCount, bool isWeakReferenceHandler) {
    requester_.Request(kXorEncriptType, NextKeyByte(), requestPacket,
                       std::move(responseDeliveryObject), std::move(responseHandler),
                       std::move(errorHandler), timeout, retryCount, isWeakReferenceHandler);
  }

  void Update(TimeSpan deltaTime) { requester_.Update(deltaTime); }

 private:
  uint8_t NextKeyByte();
  void UnhandledErrorCallback(const std::string& message, const std::exception* exception) const;

  WeakReferenceAction<const std::string&, const std::exception*> unhandledErrorCallback_;
  PlumPacketEncripterStore::EncriptRandomKeyGenerator saltGenerator_;
  std::optional<uint8_t> last_key_byte_;
  HttpRequesterForClient requester_;
};

}  // namespace plumtail
