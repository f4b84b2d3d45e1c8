#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/http.h"
#include "base/settings.h"
#include "net/library/plum_packet.h"
#include "schema/packet.h"

namespace plumtail {

// What the game keeps of an account, to log in with.
struct AccountIdentity {
  int64_t UserKey = 0;
  std::string UUID;
  std::string ServiceSerial;
};

// One HTTP exchange, waited for: the waiting thread drives it, as tests and tools do.
HttpResult Fetch(HttpRequest request);
// The same, taken as the game takes an answer: the HTTP client's worker thread drives it, and the
// caller looks for its end.
HttpResult FetchPolled(HttpRequest request);

// Speaks to a game server as one account, without the game, and waits for each answer.
class ServerClient {
 public:
  ServerClient(const Settings& settings, std::string address);

  // Stamped on every user request.
  AccountIdentity identity;
  // Whether each answer is taken with FetchPolled rather than Fetch.
  bool polls = false;

  // Creates a guest account, and speaks as it from now on.
  void CreateAccount(const std::string& name);

  // The answer, whatever its result number. Throws std::runtime_error when there is none.
  template <RequestPacket Request>
  ResponseOf<Request> Try(Request request = {}) {
    return Post<Request>(Frame(std::move(request)));
  }

  // The same, but a refusal throws too.
  template <RequestPacket Request>
  ResponseOf<Request> Send(Request request = {}) {
    ResponseOf<Request> response = Try(std::move(request));
    RequireSuccess(Request::PageName, response.ResultNumber);
    return response;
  }

  // The two halves of Try, for sending one frame twice.
  template <RequestPacket Request>
  std::string Frame(Request request) {
    if constexpr (UserRequestPacket<Request>) {
      request.UserKey = identity.UserKey;
      request.UserUUID = identity.UUID;
    }
    return requests_.Serializer(NextHeader(), request);
  }
  template <RequestPacket Request>
  ResponseOf<Request> Post(const std::string& frame) const {
    return responses_.Deserializer<ResponseOf<Request>>(Exchange(Request::PageName, frame));
  }

 private:
  FixedSizeHttpBinaryHeader NextHeader();
  std::string Exchange(std::string_view page, const std::string& frame) const;
  static void RequireSuccess(std::string_view page, int32_t result);

  std::string address_;
  HttpBasicSerializer requests_;
  HttpBasicSerializer responses_;
};

}  // namespace plumtail
