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

  template <RequestPacket Packet>
  void RequestNormal(const Packet& requestPacket, ResponseActionFor<Packet> responseHandler,
                     ErrorAction errorHandler, bool isWeakReferenceHandler) {
    Request(requestPacket, requestPacket, std::move(responseHandler), std::move(errorHandler),
            DefaultTimeout, DefaultReTryCount, isWeakReferenceHandler);
  }

  template <UserRequestPacket Packet>
  void RequestUser(Packet requestPacket, ResponseActionFor<Packet> responseHandler,
                   ErrorAction errorHandler, bool isWeakReferenceHandler) {
    Stamp(requestPacket);
    Request(requestPacket, requestPacket, std::move(responseHandler), std::move(errorHandler),
            TimeSpan::FromSeconds(kTimeoutSeconds), kRetryCount, isWeakReferenceHandler);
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
