/*
 * Runs the terms window as a set of slots, each holding its own answer. The layout gives a slot
 * its keys, ShowTerms sets its first state, taps change it through Agree, and OnClick_Close asks
 * every slot's Get before it saves the version, destroys the window and calls back. Consents to
 * notifications take another path: they are read from and written to PushManager.
 */
#include "app/options/ui_terms.h"

#include <algorithm>

#include "app/web_view_manager.h"
#include "core/save/plain_store.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/push_manager.h"

namespace plumtail {
namespace {

constexpr TextId kAgreeFirst{"179"};
constexpr SettingId kTermsVersion{"terms_ver"};
constexpr char kAgreedVersionKey[] = "TermsAgreeVer";

}  // namespace

void UI_Terms_Slot::Configure(const LayoutElement& element) {
  urlKey_ = element.Text("url-key");
  textKey_ = element.Text("text-key");
  isPush_ = element.Has("push");
  // The cast needs this list in the same order as the values of Enums::FCM. Without push the
  // result is not used.
  pushType_ = static_cast<Enums::FCM>(element.Choice("push", {"day", "night"}));
}

void UI_Terms_Slot::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick_Terms(); });
}

void UI_Terms_Slot::InitSlot(bool isSet, bool isDisable) {
  const std::string text = Text(textKey_);
  if (text == "-") {
    // A hidden line counts as read, since the player cannot tap it and it could otherwise hold the
    // window open.
    isRead_ = true;
    return SetActive(false);
  }
  Find<Label>("termsLabel")->SetText(text);
  // When read-only, InitSlot(false, true) gives false || true, so a plain line shows as ticked; a
  // push line shows the stored consent instead.
  isRead_ = isPush_ ? PushManager::HasConsent(pushType_) : isSet || isDisable;
  Find("checker")->SetActive(isRead_);
  Find("disable")->SetActive(isDisable);
}

void UI_Terms_Slot::OnClick_Terms() {
  if (Find("disable")->IsActive()) return OpenPage();
  PlaySE("touch");
  Agree(!isRead_);
  // Agree has already flipped isRead_, so the page opens on ticking and not on unticking.
  if (isRead_) OpenPage();
}

void UI_Terms_Slot::Agree(bool agreed) {
  isRead_ = agreed;
  Find("checker")->SetActive(agreed);
  if (isPush_) PushManager::Instance().PushEnable(pushType_, agreed);
}

void UI_Terms_Slot::OpenPage() const { WebView_Manager::Instance().OpenURL(SettingText(urlKey_)); }

void Interface_Manager::OpenTerms(bool isReadOnly, Callback<> done) {
  Instantiate<UI_Terms>("TermsPanel")->ShowTerms(isReadOnly, std::move(done));
}

void UI_Terms::OnCreate() {
  for (const Ref<Node>& line : Find("buttonGrid")->Children()) {
    slots_.push_back(line->Require<UI_Terms_Slot>());
  }
  OnTap(*this, "buttonAllAgree", [this] { OnClick_AllAgree(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Terms::ShowTerms(bool isReadOnly, Callback<> done) {
  resultHanlder_ = std::move(done);
  Find("buttonAllAgree")->SetActive(!isReadOnly);
  for (const Ref<UI_Terms_Slot>& slot : slots_) slot->InitSlot(false, isReadOnly);
}

void UI_Terms::OnClick_AllAgree() {
  PlaySE("touch");
  for (const Ref<UI_Terms_Slot>& slot : slots_) slot->Set();
}

void UI_Terms::OnClick_Close() {
  if (!std::ranges::all_of(slots_, &UI_Terms_Slot::Get)) return ShowAlert(kAgreeFirst);
  PlaySE("cancel");
  Save::SaveString(kAgreedVersionKey, SettingText(kTermsVersion));
  Destroy();
  Call(resultHanlder_);
}

}  // namespace plumtail
