#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "net/calls/ajax.h"
#include "schema/records.h"

namespace plumtail {

// The account, and its links with sign-in providers.
class Ajax_Account final : public Ajax {
 public:
  // What a provider's sign-in gave. A call throws, before it sends, when a key that the provider
  // needs is missing or malformed.
  using SignIn = std::map<Enums::BenderData, std::string>;

  // These two need no login, save the identity that they get, and also answer false when the server
  // cannot be reached. CreateAccount then tells the player why it failed.
  static void CreateAccount(AcccountLinkBenderType type, std::string nickName,
                            const SignIn& benderData, Callback<bool> resultHandler);
  static void LoginAccount(AcccountLinkBenderType type, const SignIn& benderData,
                           Callback<bool> resultHandler);

  // The handler also gets the result number. Linking BRIMLOFT_LOGIN_TICKET issues a login code.
  static void RegistBender(AcccountLinkBenderType type, const SignIn& benderData,
                           Callback<bool, int> resultHandler);
  static void UnRegistBender(AcccountLinkBenderType type, Callback<bool> resultHandler);
  static void GetLinkBenderList(Callback<bool, std::vector<AccountLink>> resultHandler);

  // Clearing what the device holds is left to the caller.
  static void DeletAccount(Callback<bool> resultHandler);
};

}  // namespace plumtail
