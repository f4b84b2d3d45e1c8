/*
 * Opens and runs the announcement of a friend's picture and the window that offers it. The
 * Interface_Manager functions create each one and hand it its content together with a callback.
 * The announcement types its message once opened and can be closed after that, while the offer
 * window refreshes the time left until the trip ends or somebody closes it. Both destroy
 * themselves before they call back, so a handler can open the next window.
 */
#include "collection/book/ui_extention_picture_windows.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"
#include "ui/views/typing_text.h"

namespace plumtail {
namespace {

constexpr TextId kTimeLeft{"184"};

std::string TimeLeftText(TimeSpan left) { return Text(kTimeLeft, ClockTime(left)); }

}  // namespace

void Interface_Manager::ShowFX_ExtentionPicture(SpritePtr icon, const std::string& message,
                                                Callback<> done) {
  // LockBackKey's result travels along as the unlock callback, to be run when the announcement
  // closes.
  Instantiate<UI_ExtentionPictureFX>("Fx_ExtentionPicture")
      ->ShowExtentionFx(std::move(icon), message, std::move(done), LockBackKey());
}

void Interface_Manager::OpenExtentionPictureConfirm(SpritePtr preview, SpritePtr icon,
                                                    const std::string& currency,
                                                    const std::string& price,
                                                    const std::string& name,
                                                    const std::string& text1,
                                                    const std::string& text2, Callback<bool> done) {
  Push<UI_ExtentionPictureInfo>("ExtentionPicturePanel")
      ->ShowExtentionPictureConfirm({preview, icon, currency, price, name, text1, text2},
                                    std::move(done));
}

void Interface_Manager::OpenExtentionPictureInfo(SpritePtr preview, SpritePtr icon,
                                                 const std::string& currency,
                                                 const std::string& price, const std::string& name,
                                                 const std::string& text1, const std::string& text2,
                                                 Callback<> done) {
  Push<UI_ExtentionPictureInfo>("ExtentionPicturePanel")
      ->ShowExtentionPictureInfo({preview, icon, currency, price, name, text1, text2},
                                 std::move(done));
}

void UI_ExtentionPictureFX::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  // ShowExtentionFx only stores the text; typing waits for this signal.
  Handle("OnOpened", [this] { TypeMessage(); });
}

void UI_ExtentionPictureFX::ShowExtentionFx(SpritePtr icon, std::string message, Callback<> done,
                                            Callback<> unlock) {
  Find<Image>("catIcon")->SetSprite(std::move(icon));
  showText_ = std::move(message);
  resultHandler_ = std::move(done);
  resultHandlerInterfaceManager_ = std::move(unlock);
}

void UI_ExtentionPictureFX::TypeMessage() {
  Find<TypingText>("textMessage")->Type(showText_, [this] {
    isCompletFx_ = true;
    Find("ButtonClose")->SetActive(true);
  });
}

void UI_ExtentionPictureFX::OnClick_Close() {
  // Taps are ignored until the whole message has been typed.
  if (!isCompletFx_) return;
  PlaySE("touch");
  Destroy();
  // The result handler goes first, so the back key is released only after the handler has had its
  // turn, such as opening the offer.
  Call(resultHandler_);
  Call(resultHandlerInterfaceManager_);
}

void UI_ExtentionPictureInfo::OnCreate() {
  OnTap(*this, "ButtonYes", [this] { OnClick_Confirm(1); });
  OnTap(*this, "ButtonNo", [this] { OnClick_Confirm(0); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

// Sets only the confirm handler, as ShowExtentionPictureInfo sets only the other. DestoryUI passes
// through both.
void UI_ExtentionPictureInfo::ShowExtentionPictureConfirm(const Offer& offer, Callback<bool> done) {
  ConfirmResultHandler_ = std::move(done);
  Show(offer, false);
}

void UI_ExtentionPictureInfo::ShowExtentionPictureInfo(const Offer& offer, Callback<> done) {
  ResultHandler_ = std::move(done);
  Show(offer, true);
}

// One layout serves both cases: an open offer shows price and confirm buttons, a bought one the
// running note and the close button.
void UI_ExtentionPictureInfo::Show(const Offer& offer, bool is_bought) {
  Find<Label>("TextTitle")->SetText(offer.title);
  Find<Label>("TextDialogue")->SetText(offer.text1);
  Find<Label>("TextDialogue2")->SetText(offer.text2);
  Find<Label>("TextPriceValue")->SetText(offer.price);
  Find<Image>("previewImage")->SetSprite(offer.preview);
  Find<Image>("ImageSprite")->SetSprite(offer.icon);
  Find<Image>("ImagePriceIcon")->SetSprite(MainSystem::Instance().SpriteIcons(offer.currency));

  Find("priceSlot")->SetActive(!is_bought);
  Find("ButtonConfirm")->SetActive(!is_bought);
  Find("textNowRun")->SetActive(is_bought);
  Find("ButtonClose")->SetActive(is_bought);
  ScaleIn([this] { Find("FxObject")->SetActive(true); });
  CountDown();
}

Routine UI_ExtentionPictureInfo::CountDown() {
  // Held by reference to the shared record, so an isEnd set elsewhere is noticed at the next pass,
  // about a second later.
  const ResultTravelingData& trip = MainSystem::Instance().TravelingData;
  while (!trip.isEnd && Now() < trip.TripFinishTime) {
    // The label keeps its text while the clock is still before the start time.
    if (Now() >= trip.TripStartTime) {
      Find<Label>("TravelingLeftTime")->SetText(TimeLeftText(trip.TripFinishTime - Now()));
    }
    co_await Seconds(1);
  }
  // confirmValue_ is still 0 unless yes was tapped, so running out of time counts as a no.
  OnClick_Close();
}

void UI_ExtentionPictureInfo::OnClick_Confirm(int value) {
  // Must be stored before Close, because DestoryUI derives the answer from it.
  confirmValue_ = value;
  PlaySE(value == 1 ? "touch" : "cancel");
  Close();
}

void UI_ExtentionPictureInfo::DestoryUI() {
  Destroy();
  Call(ResultHandler_);
  Call(ConfirmResultHandler_, confirmValue_ == 1);
}

}  // namespace plumtail
