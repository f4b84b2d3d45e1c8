/*
 * Reads the device's signed-in player through the Bridge. GetToken checks IsUsableGameService,
 * then asks for the id, the name and the token in one call each. Connecting and logging in do not
 * use the Bridge: they answer false at once.
 */
#include "app/account/game_servies_manager.h"

#include "base/log.h"
#include "core/kept_component.h"
#include "engine/os/bridge.h"

namespace plumtail {
namespace {

constexpr char kService[] = "GameService";

}  // namespace

GameServies_Manager& GameServies_Manager::Instance() {
  return KeptComponent(instance_, "GameServies_Manager");
}

bool GameServies_Manager::IsUsableGameService() const {
  return Bridge::Get().Call(kService, "IsSignedIn").Flag();
}

void GameServies_Manager::GetToken(AcccountLinkBenderType type, SignInHandler handler) const {
  // With no player signed in the handler still runs, with false and an empty SignIn, so a caller
  // gets an answer either way.
  if (!IsUsableGameService()) return Call(handler, type, false, Ajax_Account::SignIn());
  const auto ask = [](std::string_view field) {
    return Bridge::Get().Call(kService, "CurrentPlayer", {field}).Text();
  };
  Call(handler, type, true,
       Ajax_Account::SignIn{{Enums::BenderData::GPGSData_ID, ask("id")},
                            {Enums::BenderData::GPGSData_Name, ask("name")},
                            {Enums::BenderData::GPGSData_Token, ask("request")}});
}

void GameServies_Manager::ConnectGameService(Callback<bool> handler) const {
  LogInfo("ConnectGameService");
  Call(handler, false);
}

void GameServies_Manager::LoginGameService(AcccountLinkBenderType type,
                                           SignInHandler handler) const {
  Call(handler, type, false, Ajax_Account::SignIn());
}

}  // namespace plumtail
