#pragma once

#include <concepts>
#include <string_view>

#include "net/gateway/http_manager.h"

// What every server call shares: send, log, apply, call back.
namespace plumtail {

enum class AnswerLog { InTestBuilds, Always, Never };

struct SendOptions {
  AnswerLog log = AnswerLog::InTestBuilds;
  // When no answer comes. Left empty, the gateway offers a resend or restarts the game.
  HttpManager::ErrorHandler on_error;
  // Whatever kept the answer away, the gateway offers the resend, which repeats the first frame's
  // bytes: a server that has booked the request and lost its answer then answers it as booked.
  bool insists = false;
};

// Whatever kept the answer away, the player is offered a resend, which calls `again`.
SendOptions ResendWith(Callback<> again);

void LogAnswer(AnswerLog when, std::string_view page, int32_t result);

// Calls on_answer(answer, request as sent), whatever the answer's result number.
template <RequestPacket Request, typename OnAnswer>
void Ask(Request request, OnAnswer on_answer, SendOptions options = {}) {
  const auto respond = [on_answer, log = options.log](ResponseOf<Request>& answer,
                                                      const Request& sent) {
    LogAnswer(log, Request::PageName, answer.ResultNumber);
    on_answer(answer, sent);
  };
  HttpManager& gateway = *HttpManager::Instance();
  if constexpr (UserRequestPacket<Request>) {
    if (options.insists) return gateway.RunRequest_Insistent(std::move(request), respond);
    gateway.RunRequest_User(std::move(request), respond, std::move(options.on_error));
  } else {
    gateway.RunRequest_Normal(std::move(request), respond, std::move(options.on_error));
  }
}

// Runs `apply` if the server accepts the request, and then tells `done` whether it did. `apply`
// takes the answer, or nothing.
template <RequestPacket Request, typename Apply>
void Send(Request request, Callback<bool> done, Apply apply, SendOptions options = {}) {
  const auto on_answer = [done, apply](ResponseOf<Request>& answer, const Request&) {
    if (answer.ResultNumber != 0) return Call(done, false);
    if constexpr (std::invocable<Apply>) {
      apply();
    } else {
      apply(answer);
    }
    Call(done, true);
  };
  Ask(std::move(request), on_answer, std::move(options));
}

// For a request that changes nothing on this side.
template <RequestPacket Request>
void Send(Request request, Callback<bool> done) {
  Send(std::move(request), std::move(done), [] {});
}

// Lets a handler that also takes a value stand where Send takes `done`.
template <typename Value>
Callback<bool> WithValue(Callback<bool, Value> handler, std::type_identity_t<Value> on_success,
                         std::type_identity_t<Value> on_failure = {}) {
  return [=](bool ok) { Call(handler, ok, ok ? on_success : on_failure); };
}

}  // namespace plumtail
