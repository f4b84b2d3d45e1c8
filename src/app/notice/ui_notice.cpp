/*
 * Shows the notices page by page, and remembers the day on which the player ticked "not today".
 * ShowPage starts a page and fetches its image, ShowImage fills it in, and NextNotice moves on,
 * both after a close and when an image is missing. The window ends in DestoryUI, which saves the
 * record unless forced, frees the back key that OpenNotice locked and calls the handler last.
 */
#include "app/notice/ui_notice.h"

#include "base/cipher.h"
#include "base/format.h"
#include "core/files/web_image_down_loader.h"
#include "core/main_system.h"
#include "core/save/record_codec.h"
#include "core/sound/sound_system.h"
#include "engine/clock.h"
#include "engine/os/desktop.h"
#include "engine/scene/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using enum Enums::NoticeData;

constexpr std::string_view kNone = "-";

void SaveNoticeRecord(const SaveNoticeData& record) {
  MainSystem::SaveLocal_String(kNoticeRecordKey, EncodeBase64(SerializeRecord(record)));
}

SaveNoticeData LoadNoticeRecord() {
  const auto bytes = DecodeBase64(MainSystem::LoadLocal_String(kNoticeRecordKey).value_or(""));
  if (auto stored = DeserializeRecord<SaveNoticeData>(bytes.value_or(""))) return *stored;
  // Yesterday's date differs from today's, so without a readable record the notices are shown.
  const SaveNoticeData fresh{.saveTime = Clock::Get().LocalNow().AddDays(-1)};
  SaveNoticeRecord(fresh);
  return fresh;
}

}  // namespace

void Interface_Manager::OpenNotice(std::vector<Notice> notices, Callback<> done, bool isForce) {
  isLockBackKey = true;
  // On a silenced day ShowNotice ends the window itself, so done can run before this returns.
  Instantiate<UI_Notice>("NoticePanel")->ShowNotice(std::move(notices), std::move(done), isForce);
}

void UI_Notice::OnCreate() {
  buttonClose_ = Find("ButtonClose");
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  OnTap(*this, "buttonLink", [this] { OnClick_LinkButton(); });
  Find<Toggle>("notTodaySlot")->OnChange([this](bool) { OnClick_CheckNotToday(); });
}

void UI_Notice::OnFrame() {
  if (buttonClose_->IsActive() && Input::Get().TakeBackKey()) OnClick_Close();
}

void UI_Notice::ShowNotice(std::vector<Notice> pages, Callback<> done, bool isForce) {
  resultHandler_ = std::move(done);
  noticeData_ = std::move(pages);
  isForce_ = isForce;
  saveNoticeData_ = LoadNoticeRecord();
  const bool is_silenced = saveNoticeData_.saveTime.Date() == Clock::Get().LocalNow().Date();
  if (is_silenced && !isForce) return DestoryUI();
  Find("notTodaySlot")->SetActive(!isForce);
  ShowPage();
}

void UI_Notice::ShowPage() {
  // Field indexes noticeData_ without a check, so the range is tested before its first use. An
  // empty list ends here too.
  if (nowPage_ >= noticeData_.size()) return DestoryUI();
  ShowLoading(true);
  Find("imagePanel")->SetActive(!IsTextPage());
  Find("textPanel")->SetActive(IsTextPage());
  Find("buttonLink")->SetActive(Field(ButtonText) != kNone);
  Find<Label>("textButtonLink")->SetText(Field(ButtonText));
  Owner().Require<WebImageDownLoader>()->Load_WebImage(
      Format("{0}/Notice/{1}", MainSystem::Instance().ResourceServerURL, Field(NoticeImage)),
      [this](std::optional<Bitmap> image) { ShowImage(std::move(image)); });
}

void UI_Notice::ShowImage(std::optional<Bitmap> image) {
  if (!image) return NextNotice();
  const SpritePtr sprite = MainSystem::ConvertToSprite(std::move(*image));
  if (IsTextPage()) {
    Node& banner = *Find("textNoticeBanner");
    const float width = banner.Size().x;
    // Keeps the width and takes the height from the image's shape: a banner 600 wide with an image
    // of 1200 by 400 becomes 200 high.
    banner.SetSize({width, width * sprite->Size().y / sprite->Size().x});
    banner.Require<Image>()->SetSprite(sprite);
    Find<Label>("textNotice")->SetText(Field(NoticeText));
    Find<ScrollView>("textPanel")->ScrollToTop();
  } else {
    Find<Image>("imagePanel")->SetSprite(sprite);
  }
  ShowLoading(false);
}

void UI_Notice::ShowLoading(bool loading) {
  Find("loadingPanel")->SetActive(loading);
  // OnFrame takes the back key only while this button is active, so hiding it blocks both ways to
  // move on during a load. Otherwise a late image could land on the wrong page.
  buttonClose_->SetActive(!loading);
}

void UI_Notice::OnClick_Close() {
  PlaySE("cancel");
  // After the last page nothing else hides the button, as ShowPage ends before it gets to
  // ShowLoading.
  buttonClose_->SetActive(false);
  NextNotice();
}

void UI_Notice::NextNotice() {
  ++nowPage_;
  ShowPage();
}

void UI_Notice::OnClick_LinkButton() {
  if (Field(Link) == kNone) return;
  PlaySE("touch");
  Desktop::Get().OpenLink(Field(Link));
}

void UI_Notice::OnClick_CheckNotToday() {
  PlaySE("touch");
  isNotToday_ = !isNotToday_;
}

void UI_Notice::DestoryUI() {
  if (!isForce_) {
    // Without the tick the loaded time is saved back unchanged, so closing on a silenced day does
    // not lift the silence.
    if (isNotToday_) saveNoticeData_.saveTime = Clock::Get().LocalNow();
    SaveNoticeRecord(saveNoticeData_);
  }
  Destroy();
  Ui().OnCompleteUnlockBackKey();
  Call(resultHandler_);
}

}  // namespace plumtail
