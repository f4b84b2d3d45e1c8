/*
 * Shows which providers the account is linked with, and lets the player link, unlink, get a login
 * code or delete the account. accountDataList_ holds the server's last answer, with the login code
 * as one more link in it. A change of links that the server accepts goes back through Refresh,
 * which fetches the list anew instead of editing it here. The loading cover goes up before the
 * request, and comes down in Refresh's answer, in Fail or after a failed sign-in.
 */
#include "app/account/ui_account.h"

#include "app/account/forget_account.h"
#include "app/account/game_servies_manager.h"
#include "base/log.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/chance.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

using enum AcccountLinkBenderType;

constexpr TextId kOk{"2"};
constexpr TextId kLoginCode{"122"};
constexpr TextId kDeleteQuestion{"136"};
constexpr TextId kDeleted{"137"};
constexpr TextId kNoLoginCode{"fail_logincode1"};
constexpr TextId kLinkedElsewhere{"fail_logincode2"};

constexpr int kResultLinkedElsewhere = 302;
constexpr int kDeleteCodeCount = 1000;

// One row ties a provider to the node that marks it as linked and to the text for a failed
// sign-in. The login ticket has no row, so ShowLinks handles it apart.
struct Provider {
  AcccountLinkBenderType type;
  std::string_view mark;
  TextId sign_in_failed;
};
constexpr Provider kProviders[] = {
    {GOOGLE_PLAY, "checkGooglePlay", {"fail_google"}},
    {APPLE_GAME_CENTER, "checkAppleID", {"fail_apple"}},
    {FACEBOOK, "checkFacebook", {"fail_facebook"}},
};

void Fail(TextId message) {
  Ui().ShowLoading(false);
  ShowAlert(message);
}

void DeleteAccount() {
  Ui().ShowLoading(true);
  Ajax_Account::DeletAccount([](bool ok) {
    if (!ok) return Fail(kServerFailed);
    // Local data goes only after the server has confirmed the deletion; a failure leaves the
    // device as it was.
    ForgetAccount();
    const auto restart = [](const std::string&) {
      LogInfo("Delete All SaveData!");
      RestartClient();
    };
    Ui().OpenSelectButtons(Text(kDeleted), {Text(kOk)}, restart, 0);
  });
}

}  // namespace

void Interface_Manager::OpenAccount() { Push("AccountPanel"); }

void UI_Account::OnCreate() {
  OnTap(*this, "slotGooglePlay", [this] { OnChange_GooglePlay(); });
  OnTap(*this, "slotAppleID", [this] { OnChange_AppleID(); });
  OnTap(*this, "slotFacebook", [this] { OnChange_Facebook(); });
  OnTap(*this, "ButtonGetLoginCode", [this] { OnClick_GetLoginCode(); });
  OnTap(*this, "copyButton", [this] { OnClick_CopyCode(); });
  OnTap(*this, "ButtonDeleteAccount", [this] { OnClick_DeleteAccount(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Account::OnStart() {
  Find("slotAppleID")->SetActive(false);
  Find("slotGooglePlay")->SetActive(true);
  // The list is still empty here, so this hides the copy button and the marks until the server has
  // answered.
  ShowLinks();
  ScaleIn();
  Ui().ShowLoading(true);
  Refresh();
}

void UI_Account::Refresh() {
  accountDataList_.clear();
  Ajax_Account::GetLinkBenderList(Guard([this](bool ok, const std::vector<AccountLink>& links) {
    Ui().ShowLoading(false);
    if (!ok) {
      PlaySE("alert");
      OnClick_Close();
      return Ui().OpenDialogue(Text(kServerFailed));
    }
    // emplace keeps the first link of a type if the server sends two.
    for (const AccountLink& link : links) accountDataList_.emplace(link.LinkBenderType, link);
    ShowLinks();
  }));
}

void UI_Account::ShowLinks() {
  const auto ticket = accountDataList_.find(BRIMLOFT_LOGIN_TICKET);
  Find("copyButton")->SetActive(ticket != accountDataList_.end());
  if (ticket != accountDataList_.end()) {
    const std::string code = ticket->second.LinkBenderId;
    Find<Label>("textLoginCode")
        ->SetText(Text(kLoginCode, code, LeftTime(ticket->second.ExpireLeftTime)));
  }
  for (const Provider& provider : kProviders) {
    Find(provider.mark)->SetActive(accountDataList_.contains(provider.type));
  }
}

// The list decides the direction. With GOOGLE_PLAY in it a tap unlinks; without it
// LoginGameService answers false at once, and the player is shown the text fail_google.
void UI_Account::ToggleLink(AcccountLinkBenderType type) {
  PlaySE("touch");
  Ui().ShowLoading(true);
  if (accountDataList_.contains(type)) {
    Ajax_Account::UnRegistBender(type,
                                 Guard([this](bool ok) { ok ? Refresh() : Fail(kServerFailed); }));
  } else if (type == FACEBOOK) {
    // The platform has no way to sign in to it.
    OnCompleteConnectGameService(type, false, {});
  } else {
    const auto done = [this](AcccountLinkBenderType kind, bool ok,
                             const Ajax_Account::SignIn& data) {
      OnCompleteConnectGameService(kind, ok, data);
    };
    GameServies_Manager::Instance().LoginGameService(type, Guard(done));
  }
}

void UI_Account::OnCompleteConnectGameService(AcccountLinkBenderType type, bool ok,
                                              const Ajax_Account::SignIn& data) {
  if (ok) {
    const auto done = [this](bool linked, int result) {
      if (linked) return Refresh();
      // A result of 302 shows fail_logincode2; any other failure shows kRequestFailed.
      Fail(result == kResultLinkedElsewhere ? kLinkedElsewhere : kRequestFailed);
    };
    return Ajax_Account::RegistBender(type, data, Guard(done));
  }
  Ui().ShowLoading(false);
  PlaySE("alert");
  for (const Provider& provider : kProviders) {
    if (provider.type == type) Ui().OpenDialogue(Text(provider.sign_in_failed));
  }
}

void UI_Account::OnClick_GetLoginCode() {
  PlaySE("touch");
  Ui().ShowLoading(true);
  Ajax_Account::RegistBender(BRIMLOFT_LOGIN_TICKET, {},
                             Guard([this](bool ok, int) { ok ? Refresh() : Fail(kNoLoginCode); }));
}

void UI_Account::OnClick_CopyCode() {
  // at() needs a ticket in the list; ShowLinks hides the button when there is none.
  CopyAndTell(accountDataList_.at(BRIMLOFT_LOGIN_TICKET).LinkBenderId);
}

void UI_Account::OnClick_DeleteAccount() {
  PlaySE("touch");
  // The question shows this number, and the callback keeps a copy of it. With 417, a confirmed 417
  // deletes the account and a confirmed 416 does nothing.
  const int code = RandomInt(0, kDeleteCodeCount);
  // A close answers the number that the picker opened with, which may be the code itself: only a
  // confirmed number counts.
  Ui().OpenInputNumber(Text(kDeleteQuestion, code), 0, [code](int answer, bool confirmed) {
    if (confirmed && answer == code) DeleteAccount();
  });
}

}  // namespace plumtail
