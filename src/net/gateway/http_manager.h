#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "net/client/game_requester.h"
#include "net/library/delta_timer.h"

namespace plumtail {

// The one gateway to the game server. It lets one request run at a time, delivers each outcome in
// a frame, and deals with the failures that the caller leaves to it. It survives scene loads; a
// later copy destroys itself.
class HttpManager final : public Component {
 public:
  template <typename Request>
  using ResponseHandler = std::type_identity_t<Callback<ResponseOf<Request>&, const Request&>>;
  using ErrorHandler = Callback<ResponseState, const std::string&>;

  // Empty between a restart and the scene that brings the next one.
  static Ref<HttpManager> Instance() { return instance_; }
  // There is a gateway, and it has been initialised.
  static bool IsReady() { return instance_ && instance_->GameRequester_; }

  // Says that the server cannot be reached. The dialog's only button calls `resend`.
  static void OfferResend(Callback<> resend);

  // A request has the gateway, or waits for the player to have it sent again. One that is waiting
  // for the gateway takes it in the next frame.
  bool IsBusy() const { return busy_; }

  // Starts afresh: every earlier request is dropped, and none of its handlers is called.
  void Initialize(int32_t contents_version_code);
  void SetUserSessionInfo(int64_t UserKey, std::string UserUUID);

  // Without an error handler, a failure goes to HandleAction_Error, which may send it again.
  template <UserRequestPacket Request>
  void RunRequest_User(Request packet, ResponseHandler<Request> actionResponse,
                       ErrorHandler actionError = {}) {
    RunUser(Prepare(std::move(packet), std::move(actionResponse), std::move(actionError),
                    &PlumHttpGameRequester::RequestUser<Request>));
  }
  // For a request that a restart would lose for good, or that a new copy would book twice: every
  // failure offers the resend.
  template <UserRequestPacket Request>
  void RunRequest_Insistent(Request packet, ResponseHandler<Request> actionResponse) {
    const auto request = Prepare(std::move(packet), std::move(actionResponse), {},
                                 &PlumHttpGameRequester::RequestUser<Request>);
    request->insists = true;
    RunUser(request);
  }
  // For a request without a login. It is never sent again.
  template <RequestPacket Request>
  void RunRequest_Normal(Request packet, ResponseHandler<Request> actionResponse,
                         ErrorHandler actionError = {}) {
    RunNormal(Prepare(std::move(packet), std::move(actionResponse), std::move(actionError),
                      &PlumHttpGameRequester::RequestNormal<Request>));
  }

  // Offers a resend when the server could not be reached in time, and else restarts the game.
  void HandleAction_Error(ResponseState result, const std::string& message);
  // Offers to restart the game.
  void Unhandled_ErrorCallBack(const std::string& message, const std::exception* exception);

 private:
  // A request from the call that made it until its outcome.
  struct Pending {
    std::function<void(const std::shared_ptr<Pending>&, ErrorAction)> send;
    ErrorHandler actionError;
    bool insists = false;
    bool connecting = false;
    bool complete = false;  // The outcome has reached the caller.
    // Of the first frame. The player's resend repeats its bytes, so that the server can tell a
    // request that it has booked, but whose answer was lost, from a new one.
    std::optional<uint8_t> key_byte;
  };

  template <typename Request, typename Method>
  std::shared_ptr<Pending> Prepare(Request packet, ResponseHandler<Request> actionResponse,
                                   ErrorHandler actionError, Method method) {
    auto send = [=, this](const std::shared_ptr<Pending>& pending, ErrorAction fail) {
      const auto respond = [this, actionResponse, &ended = *pending](ResponseOf<Request>& response,
                                                                     const Request& request) {
        Call(actionResponse, response, request);
        Finish(ended);
      };
      pending->key_byte = (Requester().*method)(packet, {respond, pending}, std::move(fail), true,
                                                pending->key_byte);
    };
    return std::make_shared<Pending>(Pending{std::move(send), std::move(actionError)});
  }

  void OnCreate() override;
  void OnFrame() override;

  Routine RunUser(std::shared_ptr<Pending> request);
  Routine RunNormal(std::shared_ptr<Pending> request);
  void Start_Request(const std::shared_ptr<Pending>& request);
  void Fail(Pending& request, ResponseState state, const std::string& message);
  void Finish(Pending& request);
  void Restart();
  PlumHttpGameRequester& Requester() const;

  static inline Ref<HttpManager> instance_;

  std::shared_ptr<PlumHttpGameRequester> GameRequester_;
  bool busy_ = false;
  // The request that has the gateway. The requester holds it weakly.
  std::shared_ptr<Pending> actionObject_;
  std::optional<DeltaTimer> Timer_;
};

}  // namespace plumtail
