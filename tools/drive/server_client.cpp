#include "drive/server_client.h"

#include <fmt/format.h>

#include <atomic>

#include "schema/messages/account.h"

namespace plumtail {

HttpResult Fetch(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  HttpTransfer::WaitForAll(std::chrono::seconds(30));
  return transfer.IsDone() ? std::move(transfer.Result()) : HttpResult{.error = "timed out"};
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
  HttpResult result = Fetch({fmt::format("{}/{}", address_, page), frame});
  if (!result.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", page, result.error));
  return std::move(result.body);
}

void ServerClient::RequireSuccess(std::string_view page, int32_t result) {
  if (result != 0) throw std::runtime_error(fmt::format("{} was refused with {}", page, result));
}

}  // namespace plumtail
