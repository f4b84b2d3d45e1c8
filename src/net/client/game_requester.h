#pragma once

#include <memory>
#include <stdexcept>

#include "net/client/base_requester.h"

namespace plumtail {

class Plum_Exception : public std::runtime_error {
 public:
  Plum_Exception(const std::string& message, int32_t number)
      : std::runtime_error(message), ErrorNumber(number) {}

  int32_t ErrorNumber;
};

// Sends requests for one player. A response handler gets the request back beside the answer.
class PlumHttpGameRequester final : public PlumHttpBaseRequester {
 public:
  using PlumHttpBaseRequester::PlumHttpBaseRequester;

  // For requests without a login only.
  TimeSpan DefaultTimeout = TimeSpan::FromSeconds(kTimeoutSeconds);
  int DefaultReTryCount = kRetryCount;

  void SetUserAccessInfo(int64_t userKey, std::string userUUID);
  // Throws Plum_Exception until the access info is set.
  void ValidateUserInfo() const;

  // Both answer the frame's key byte, and take that of an earlier frame of the same request to
  // send the same bytes again.
  template <RequestPacket Packet>
  uint8_t RequestNormal(const Packet& requestPacket, ResponseActionFor<Packet> responseHandler,
                        ErrorAction errorHandler, bool isWeakReferenceHandler,
                        std::optional<uint8_t> keyByte = std::nullopt) {
    return Request(requestPacket, requestPacket, std::move(responseHandler),
                   std::move(errorHandler), DefaultTimeout, DefaultReTryCount,
                   isWeakReferenceHandler, keyByte);
  }

  template <UserRequestPacket Packet>
  uint8_t RequestUser(Packet requestPacket, ResponseActionFor<Packet> responseHandler,
                      ErrorAction errorHandler, bool isWeakReferenceHandler,
                      std::optional<uint8_t> keyByte = std::nullopt) {
    Stamp(requestPacket);
    return Request(requestPacket, requestPacket, std::move(responseHandler),
                   std::move(errorHandler), TimeSpan::FromSeconds(kTimeoutSeconds), kRetryCount,
                   isWeakReferenceHandler, keyByte);
  }

 private:
  static constexpr int kTimeoutSeconds = 10;
  static constexpr int kRetryCount = 2;
  static constexpr int32_t kServerKey = 0;

  void Stamp(IToServerPacketUser& packet) const;

  int64_t userKey_ = 0;
  std::string userUUID_;
};

namespace PlumHttpGameRequesterCreator {

// A requester with every request bound to its page.
std::unique_ptr<PlumHttpGameRequester> Create(
    std::string host, const UnhandledErrorAction& unhandledErrorCallback,
    ProtoBufSerializerWithTypeModel requestDataSerializer,
    ProtoBufSerializerWithTypeModel responseDataSerializer, int32_t contentVersion,
    const Settings& settings);

// The requests without a login, those with one, and both.
void RegistNormalPacket(PlumHttpBaseRequester& requester);
void RegistUserPacket(PlumHttpBaseRequester& requester);
void Regist(PlumHttpBaseRequester& requester);

}  // namespace PlumHttpGameRequesterCreator
}  // namespace plumtail
