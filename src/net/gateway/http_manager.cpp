/*
 * Runs the game's server requests one at a time and decides what the player sees when one fails.
 * Requests wait as routines until busy_ is clear, then Start_Request makes them the current
 * actionObject_. OnFrame drives the requester, and failures arrive in Fail. Initialize has to run
 * before anything is sent.
 */
#include "net/gateway/http_manager.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kCannotReachServer{"request_3"};
constexpr TextId kResend{"146"};
constexpr TextId kRestart{"139"};

constexpr int kRetriesWithoutLogin = 3;
constexpr int kTimeoutSeconds = 10;

// The back key presses the only button, so the player cannot be left waiting.
void OpenFailureDialog(TextId button, Callback<> pressed) {
  Ui().OpenSelectButtons(
      Text(kCannotReachServer), {Text(button)}, [pressed](const std::string&) { Call(pressed); },
      0);
}

}  // namespace

void HttpManager::OfferResend(Callback<> resend) { OpenFailureDialog(kResend, std::move(resend)); }

void HttpManager::OnCreate() {
  // A second gateway removes itself, so the first keeps its requester and its waiting requests.
  if (instance_ && !instance_->Owner().IsDestroyed()) return Destroy();
  LogInfo("HttpManager : New instance");
  instance_ = *this;
  Owner().KeepAcrossScenes();
}

void HttpManager::Initialize(int32_t contents_version_code) {
  LogInfo("httpManager Initialize {}", contents_version_code);
  // The dropped requests will never deliver an outcome, so the gateway is freed here: left busy,
  // it would hold every later request for good.
  StopRoutines();
  busy_ = false;
  actionObject_.reset();
  GameRequester_ = PlumHttpGameRequesterCreator::Create(
      MainSystem::Instance().GameServerURL,
      {std::bind_front(&HttpManager::Unhandled_ErrorCallBack, this)},
      ProtoBufSerializerWithTypeModel(PlumClientPacketDataSerializerRequest()),
      ProtoBufSerializerWithTypeModel(PlumClientPacketDataSerializerResponse()),
      contents_version_code, Engine::Get().GetSettings());
  // These affect only requests without a login, raising their retries from 2 to 3; RequestUser
  // keeps its own fixed limits.
  GameRequester_->DefaultReTryCount = kRetriesWithoutLogin;
  GameRequester_->DefaultTimeout = TimeSpan::FromSeconds(kTimeoutSeconds);
  Timer_.emplace([] { return Clock::Get().UtcNow(); });
}

void HttpManager::SetUserSessionInfo(int64_t UserKey, std::string UserUUID) {
  // Each Initialize builds a requester without access info, so this has to be called again after
  // it. Called before the first one, it throws std::logic_error.
  Requester().SetUserAccessInfo(UserKey, std::move(UserUUID));
}

void HttpManager::OnFrame() {
  // A copy, since a handler may replace the requester that is calling it.
  if (const auto requester = GameRequester_) requester->Update(Timer_->GetDeltaTime());
}

Routine HttpManager::RunUser(std::shared_ptr<Pending> request) {
  while (busy_) co_await NextFrame();
  // A resend clears only connecting, so the inner wait ends and the loop sends the same request
  // again. Finish also sets complete, which ends the routine.
  while (!request->complete) {
    Start_Request(request);
    while (request->connecting) co_await NextFrame();
  }
}

Routine HttpManager::RunNormal(std::shared_ptr<Pending> request) {
  while (busy_) co_await NextFrame();
  // With a handler filled in, Fail always goes on to Finish, so a request without a login frees
  // the gateway after its failure.
  if (!request->actionError) {
    request->actionError = std::bind_front(&HttpManager::HandleAction_Error, this);
  }
  Start_Request(request);
}

void HttpManager::Start_Request(const std::shared_ptr<Pending>& request) {
  // Comes before the flags, so if sending throws, the gateway is not left marked as busy.
  request->send(request, {std::bind_front(&HttpManager::Fail, this, std::ref(*request)), request});
  Timer_->Reset();
  actionObject_ = request;
  busy_ = request->connecting = true;
}

void HttpManager::Fail(Pending& request, ResponseState state, const std::string& message) {
  // The request keeps the gateway while the player is asked, so that nothing overtakes it.
  if (!request.actionError) return HandleAction_Error(state, message);
  // busy_ is still set while the handler runs, so a request started from it waits until Finish
  // frees the gateway.
  request.actionError(state, message);
  Finish(request);
}

void HttpManager::Finish(Pending& request) {
  request.connecting = false;
  request.complete = true;
  // A request that is no longer the current one must not free the gateway while another is using
  // it.
  if (actionObject_.get() == &request) busy_ = false;
}

void HttpManager::HandleAction_Error(ResponseState result, const std::string& message) {
  LogInfo("HandleAction_Error : result({}), message({})", static_cast<int>(result), message);
  const bool unreachable =
      result == ResponseState::ConnectFailure || result == ResponseState::RequestCanceled;
  // Failures other than these two restart the game, unless the current request insists on its
  // answer.
  if (!unreachable && !(actionObject_ && actionObject_->insists)) return Restart();
  // The weak pointer lets the dialog outlive the request: if Initialize has dropped it meanwhile,
  // pressing the button does nothing.
  OfferResend([failed = std::weak_ptr(actionObject_)] {
    if (const auto request = failed.lock()) request->connecting = false;
  });
}

void HttpManager::Unhandled_ErrorCallBack(const std::string& message, const std::exception*) {
  LogInfo("HttpManager : Unhandled error exception! More detail see the next.");
  LogError("{}", message);
  OpenFailureDialog(kRestart, Guard([this] { Restart(); }));
}

void HttpManager::Restart() {
  RestartClient();
  Destroy();
}

PlumHttpGameRequester& HttpManager::Requester() const {
  if (!GameRequester_) throw std::logic_error("The gateway has not been initialised");
  return *GameRequester_;
}

}  // namespace plumtail
