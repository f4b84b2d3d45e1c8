/*
 * Creates the requester for one player, binds the request types to their pages and stamps requests
 * that need a login with the player's identity. Create binds the pages before it hands the
 * requester out, but the access info starts unset, so SetUserAccessInfo has to come before the
 * first user request.
 */
#include "net/client/game_requester.h"

#include "schema/messages.h"

namespace plumtail {
namespace {

constexpr int32_t kNoAccessInfo = -1;

// Walks the whole list and binds only the packets whose kind matches with_login. The two calls in
// Regist thus split the list between them, and each packet is bound once.
template <typename... Packets>
void BindPages(PlumHttpBaseRequester& requester, bool with_login, TypeList<Packets...>) {
  ((UserRequestPacket<Packets> == with_login ? requester.Bind<Packets>(Packets::PageName) : void()),
   ...);
}

}  // namespace

// Stores the values unchecked; a key of 0 or an empty UUID shows up only when a request is
// stamped.
void PlumHttpGameRequester::SetUserAccessInfo(int64_t userKey, std::string userUUID) {
  userKey_ = userKey;
  userUUID_ = std::move(userUUID);
}

void PlumHttpGameRequester::ValidateUserInfo() const {
  if (userKey_ <= 0) {
    throw Plum_Exception(
        "PlumHttpGameRequester.ValidateUserInfo, not setting user access info(user_key)",
        kNoAccessInfo);
  }
  if (userUUID_.empty()) {
    throw Plum_Exception(
        "PlumHttpGameRequester.ValidateUserInfo, not setting user access info(user uuid null or "
        "empty)",
        kNoAccessInfo);
  }
}

void PlumHttpGameRequester::Stamp(IToServerPacketUser& packet) const {
  // Comes first so that a throw leaves the packet unstamped and nothing is sent.
  ValidateUserInfo();
  packet.UserKey = userKey_;
  packet.UserUUID = userUUID_;
  packet.ServerKey = kServerKey;
}

namespace PlumHttpGameRequesterCreator {

std::unique_ptr<PlumHttpGameRequester> Create(
    std::string host, const UnhandledErrorAction& unhandledErrorCallback,
    ProtoBufSerializerWithTypeModel requestDataSerializer,
    ProtoBufSerializerWithTypeModel responseDataSerializer, int32_t contentVersion,
    const Settings& settings) {
  auto requester = std::make_unique<PlumHttpGameRequester>(
      std::move(host), unhandledErrorCallback, requestDataSerializer, responseDataSerializer,
      contentVersion, settings);
  Regist(*requester);
  return requester;
}

void RegistNormalPacket(PlumHttpBaseRequester& requester) {
  BindPages(requester, false, AllRequests());
}

void RegistUserPacket(PlumHttpBaseRequester& requester) {
  BindPages(requester, true, AllRequests());
}

void Regist(PlumHttpBaseRequester& requester) {
  RegistNormalPacket(requester);
  RegistUserPacket(requester);
}

}  // namespace PlumHttpGameRequesterCreator
}  // namespace plumtail
