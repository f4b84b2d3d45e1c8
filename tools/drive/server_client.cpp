#include "drive/server_client.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "schema/messages/account.h"

namespace plumtail {

namespace {

constexpr std::chrono::seconds kPatience(30);

HttpResult ResultOf(HttpTransfer& transfer) {
  return transfer.IsDone() ? std::move(transfer.Result()) : HttpResult{.error = "timed out"};
}

}  // namespace

HttpResult Fetch(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  HttpTransfer::WaitForAll(kPatience);
  return ResultOf(transfer);
}

HttpResult FetchPolled(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  const auto until = std::chrono::steady_clock::now() + kPatience;
  // The game looks once a frame; this looks as often as it can, so that what is measured is the
  // way of the answer and not the frame's length.
  while (!transfer.IsDone() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  return ResultOf(transfer);
}

ServerClient::ServerClient(const Settings& settings, std::string address)
    : address_(std::move(address)),
      requests_(CreateRequestSerializer(settings)),
      responses_(CreateResponseSerializer(settings)) {}

void ServerClient::CreateAccount(const std::string& name) {
  const AccountCreateResponse created = Send<AccountCreateRequest>({.NickName = name});
  identity = {created.UserKey, created.UUID, created.ServiceSerial};
}

FixedSizeHttpBinaryHeader ServerClient::NextHeader() {
  // Counted, not drawn: two equal requests with one key byte would be taken for a retry.
  constexpr unsigned kKeyCount = 255;
  static std::atomic<unsigned> sent = 0;
  return {kXorEncriptType, static_cast<uint8_t>(sent++ % kKeyCount), kLogicVersion};
}

std::string ServerClient::Exchange(std::string_view page, const std::string& frame) const {
  HttpRequest request{fmt::format("{}/{}", address_, page), frame};
  HttpResult result = polls ? FetchPolled(std::move(request)) : Fetch(std::move(request));
  if (!result.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", page, result.error));
  return std::move(result.body);
}

void ServerClient::RequireSuccess(std::string_view page, int32_t result) {
  if (result != 0) throw std::runtime_error(fmt::format("{} was refused with {}", page, result));
}

}  // namespace plumtail
