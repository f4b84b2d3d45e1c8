/*
 * Offers a guest start or a login code, depending on isLoadGame, and reports the choice through
 * resultHandler_. The provider buttons are hidden in both cases. A choice answers true with its
 * type, the close button false with NONE; as a guest also comes as NONE, a caller has to read the
 * flag first.
 */
#include "app/account/ui_select_account.h"

#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using enum AcccountLinkBenderType;

constexpr std::pair<std::string_view, AcccountLinkBenderType> kButtonTypes[] = {
    {"GooglePlay", GOOGLE_PLAY},
    {"AppleID", APPLE_GAME_CENTER},
    {"Facebook", FACEBOOK},
    {"LoginCode", BRIMLOFT_LOGIN_TICKET},
    {"Guest", NONE},
};

}  // namespace

void Interface_Manager::OpenSelectAccount(bool isLoadGame,
                                          Callback<bool, AcccountLinkBenderType> done) {
  Push<UI_SelectAccount>("SelectAccount")->ShowSelectAccountType(std::move(done), isLoadGame);
}

void UI_SelectAccount::OnCreate() {
  Handle("OnClick_ButtonAccount", [this](const std::string& type) { OnClick_ButtonAccount(type); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_SelectAccount::ShowSelectAccountType(Callback<bool, AcccountLinkBenderType> done,
                                             bool isLoadGame) {
  resultHandler_ = std::move(done);
  for (const char* provider : {"buttonFaceBook", "buttonGooglePlay", "buttonAppleID"}) {
    Find(provider)->SetActive(false);
  }
  Find("buttonLoginCode")->SetActive(isLoadGame);
  Find("buttonGuest")->SetActive(!isLoadGame);
  ScaleIn();
}

void UI_SelectAccount::OnClick_ButtonAccount(std::string_view type) {
  PlaySE("touch");
  // Closing comes before the handler runs. A name that is not in the table closes the window with
  // no answer.
  Close();
  for (const auto& [name, kind] : kButtonTypes) {
    if (name == type) Call(resultHandler_, true, kind);
  }
}

void UI_SelectAccount::OnClick_Close() {
  // exchange returns the old value: a first press gets false and goes on, a second gets true and
  // stops, so the handler hears of one close.
  if (std::exchange(isClose_, true)) return;
  Window::OnClick_Close();
  Call(resultHandler_, false, NONE);
}

}  // namespace plumtail
