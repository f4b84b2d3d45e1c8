/*
 * Explains the storage permission, asks for it and goes on whatever the answer. ShowPermissionInfo
 * shows the texts, OnClick_Next sends the request, and the messages handled in OnCreate bring the
 * answer. A grant calls resultHandler_ directly; a refusal shows a dialogue first and calls it
 * when that is closed. The handler gets no result, so a caller that needs one has to ask
 * CheckPermissions.
 */
#include "app/options/ui_permission_check.h"

#include "base/format.h"
#include "base/log.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "engine/layout/layout_element.h"
#include "engine/os/bridge.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "sdk/publisher/host.h"

namespace plumtail {
namespace {

constexpr char kService[] = "Permissions";
constexpr char kReadStorage[] = "android.permission.READ_EXTERNAL_STORAGE";
// True once there is no point in asking again.
constexpr char kSettledKey[] = "AndroidPermission";
constexpr int kTextCount = 4;
// Counts from 0: the third text fills the label info3 and is used again in the refusal dialogue.
constexpr int kRefusalText = 2;

}  // namespace

bool UI_PermissionCheck::CheckPermissions() {
  // A device that is not Android counts as granted, without a call to the Bridge.
  return !Host::IsAndroidDevice() ||
         Bridge::Get().Call(kService, "IsGranted", {kReadStorage}).Flag();
}

void UI_PermissionCheck::Configure(const LayoutElement& element) {
  info_Korean_ = ToStrings(ToReplaceNewline(element.Text("info-korean")));
  info_English_ = ToStrings(ToReplaceNewline(element.Text("info-english")));
  info_Japanese_ = ToStrings(ToReplaceNewline(element.Text("info-japanese")));
}

void UI_PermissionCheck::OnCreate() {
  OnTap(*this, "ButtonNext", [this] { OnClick_Next(); });
  OnTap(*this, "ButtonCloseDialogue", [this] { OnClick_CloseDialogue(); });
  Handle("OnPermissionGranted", [this] { OnGranted(); });
  Handle("OnPermissionDenied", [this] { OnDenied(false); });
  Handle("OnPermissionDeniedForGood", [this] { OnDenied(true); });
}

const UI_PermissionCheck::Texts& UI_PermissionCheck::TextsForDevice() const {
  const std::string language = MainSystem::GetDeviceLanguage();
  if (language == "Korean") return info_Korean_;
  // A language other than Korean and Japanese gets the English texts.
  return language == "Japanese" ? info_Japanese_ : info_English_;
}

void UI_PermissionCheck::ShowPermissionInfo(Callback<> done) {
  LogInfo("Show Permission");
  const Texts& texts = TextsForDevice();
  if (CheckPermissions()) {
    // Already granted: done runs at once and no panel opens.
    Save::SaveBool(kSettledKey, true);
    return Call(done);
  }
  resultHandler_ = std::move(done);
  // at() throws if the layout gave this language fewer than four texts.
  for (int i = 0; i < kTextCount; ++i) Find<Label>(Format("info{0}", i + 1))->SetText(texts.at(i));
  Find<Label>("dialogue")->SetText(texts.at(kRefusalText));
  Find("infoPanel")->SetActive(true);
}

void UI_PermissionCheck::OnClick_Next() {
  Find("infoPanel")->SetActive(false);
  Bridge::Get().Call(kService, "Request", {kReadStorage, Owner().name});
}

void UI_PermissionCheck::OnGranted() {
  LogInfo("권한 허용");
  Save::SaveBool(kSettledKey, true);
  Call(resultHandler_);
}

void UI_PermissionCheck::OnDenied(bool for_good) {
  Log(LogLevel::Info, for_good ? "권한 거부 및 다시 묻지않음" : "권한 거부");
  // A plain refusal leaves the key as it was, so the player can be asked again.
  if (for_good) Save::SaveBool(kSettledKey, true);
  Find("dialoguePanel")->SetActive(true);
}

void UI_PermissionCheck::OnClick_CloseDialogue() {
  Find("dialoguePanel")->SetActive(false);
  Call(resultHandler_);
}

}  // namespace plumtail
