/*
 * Turns each account operation into one request and passes the outcome to the caller's handler.
 * WithProvider fills in the credentials for creating, logging in and linking, and it reads the
 * whole sign-in map before anything is sent. Creating and logging in both end in SaveIdentity,
 * which runs before the handler gets true. Calls that need the result number or the answer's data
 * use Ask and judge the number themselves; the rest leave that to Send.
 */
#include "net/calls/ajax_account.h"

#include <charconv>

#include "base/format.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/account.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kNoAnswer{"request_1"};
constexpr TextId kLinkedElsewhere{"fail_create1"};

constexpr int32_t kLinkTaken = 302;

// from_chars stops at the first character that is not a digit, so "12ab" would pass as 12 without
// the check on end. Empty text, a sign, a leading space or a value beyond 64 bits comes back as an
// error.
uint64_t ParseTimestamp(std::string_view text) {
  uint64_t timestamp = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), timestamp);
  if (error != std::errc() || end != text.end()) {
    throw FormatError("The sign-in's timestamp is not an unsigned whole number");
  }
  return timestamp;
}

// at() throws std::out_of_range for an absent key, so an incomplete sign-in stops here. A type
// without a branch gets a request that holds only BenderType.
template <typename Request>
Request WithProvider(AcccountLinkBenderType type, const Ajax_Account::SignIn& data) {
  using enum Enums::BenderData;
  Request request{.BenderType = type};
  if (type == AcccountLinkBenderType::APPLE_GAME_CENTER) {
    request.BenderId = data.at(GameCenterData_ID);
    request.AppleAccountLink = {.PublicKeyUrl = data.at(GameCenterData_PublicKeyURL),
                                .SignatureOnBase64 = data.at(GameCenterData_Signature),
                                .SaltOnBase64 = data.at(GameCenterData_Salt),
                                .Timestamp = ParseTimestamp(data.at(GameCenterData_Timestamp))};
  } else if (type == AcccountLinkBenderType::GOOGLE_PLAY) {
    request.BenderId = data.at(GPGSData_ID);
    request.BenderToken = data.at(GPGSData_Token);
  } else if (type == AcccountLinkBenderType::FACEBOOK) {
    request.BenderToken = data.at(Facebook_Token);
  }
  return request;
}

template <typename Answer>
void SaveIdentity(const Answer& answer) {
  // The old UUID is needed for this comparison, so it must come before Info is replaced. Logging
  // in to the same account again skips the clearing.
  if (answer.UUID != State().Info.UUID) State().ClearAccountState();
  State().Info = {
      .UUID = answer.UUID, .UserKey = answer.UserKey, .ServiceSerial = answer.ServiceSerial};
  State().SaveUserInfo();
}

}  // namespace

void Ajax_Account::CreateAccount(AcccountLinkBenderType type, std::string nickName,
                                 const SignIn& benderData, Callback<bool> resultHandler) {
  auto request = WithProvider<AccountCreateRequest>(type, benderData);
  request.NickName = std::move(nickName);
  // The handler is captured by value because the answer can arrive after CreateAccount has
  // returned.
  const auto fail = [resultHandler](TextId why) {
    Call(resultHandler, false);
    ShowAlert(why);
  };
  const auto on_answer = [=](const AccountCreateResponse& answer, const auto&) {
    // 302 is non-zero too, so this test must precede the general one or the player would see the
    // wrong message.
    if (answer.ResultNumber == kLinkTaken) return fail(kLinkedElsewhere);
    if (answer.ResultNumber != 0) return fail(kRequestFailed);
    SaveIdentity(answer);
    Call(resultHandler, true);
  };
  // Without on_error the gateway would deal with a missing answer and the handler would not be
  // called.
  Ask(request, on_answer, {.on_error = [fail](auto&&...) { fail(kNoAnswer); }});
}

void Ajax_Account::LoginAccount(AcccountLinkBenderType type, const SignIn& benderData,
                                Callback<bool> resultHandler) {
  auto request = WithProvider<LoginAccountWithLinkBenderRequest>(type, benderData);
  // This key is read here and not in WithProvider because RegistBender shares that function, and
  // linking this type issues a code, so a sign-in without a ticket must not throw there.
  if (type == AcccountLinkBenderType::BRIMLOFT_LOGIN_TICKET) {
    request.BenderId = benderData.at(Enums::BenderData::LoginTicket);
  }
  Send(request, resultHandler, SaveIdentity<LoginAccountWithLinkBenderResponse>,
       {.on_error = [resultHandler](auto&&...) { Call(resultHandler, false); }});
}

void Ajax_Account::RegistBender(AcccountLinkBenderType type, const SignIn& benderData,
                                Callback<bool, int> resultHandler) {
  Ask(WithProvider<AccountLinkBenderRegistRequest>(type, benderData),
      [resultHandler](const auto& answer, const auto&) {
        Call(resultHandler, answer.ResultNumber == 0, answer.ResultNumber);
      });
}

void Ajax_Account::UnRegistBender(AcccountLinkBenderType type, Callback<bool> resultHandler) {
  Send(AccountLinkBenderUnRegistRequest{.BenderType = type}, resultHandler);
}

void Ajax_Account::GetLinkBenderList(Callback<bool, std::vector<AccountLink>> resultHandler) {
  Ask(UserAccountLinkListRequest(), [resultHandler](const auto& answer, const auto&) {
    const bool ok = answer.ResultNumber == 0;
    Call(resultHandler, ok, ok ? answer.UserAccountLink : std::vector<AccountLink>());
  });
}

void Ajax_Account::DeletAccount(Callback<bool> resultHandler) {
  Send(AccountDeleteRequest(), resultHandler);
}

}  // namespace plumtail
