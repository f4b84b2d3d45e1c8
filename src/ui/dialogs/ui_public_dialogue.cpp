/*
 * Opens and runs the common dialogs: messages, questions, prices and received items. An
 * Interface_Manager method pushes the layout for its kind and calls the matching Show method,
 * which stores the caller's callback, fills the labels and images and scales the window in. The
 * answer is kept in confirmValue_ until DestoryUI removes the window and reports it. Item dialogs
 * share ShowItem and ResultItem, which add the rare effect and the automatic closing.
 */
#include "ui/dialogs/ui_public_dialogue.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr TextId kCancel{"3"};
// Counted from the moment the item is shown, so the time for scaling in is part of it.
constexpr double kAutoCloseSeconds = 1.5;

}  // namespace

void Interface_Manager::OpenDialogue(const std::string& text, Callback<> done) {
  Push<UI_Public_Dialogue>("SystemUI_Dialogue")->ShowDialogue(text, std::move(done));
}

void Interface_Manager::OpenResultItem(const std::string& text, SpritePtr sprite, bool showRareFx,
                                       Callback<> done) {
  Push<UI_Public_Dialogue>("SystemUI_ResultItem")
      ->ShowResultItem(text, std::move(sprite), showRareFx, std::move(done));
}

void Interface_Manager::OpenResultItem(const std::string& text, const RoomItemInfo& item,
                                       Callback<> done) {
  Push<UI_Public_Dialogue>("SystemUI_ResultItem")->ShowResultItem(text, item, std::move(done));
}

void Interface_Manager::OpenResultItemToast(const std::string& text, const RoomItemInfo& item,
                                            Callback<> done) {
  Push<UI_Public_Dialogue>("SystemUI_ResultItemToast")
      ->ShowResultItemToast(text, item, std::move(done));
}

void Interface_Manager::OpenConfirm(const std::string& text, Callback<bool> done) {
  Push<UI_Public_Dialogue>("SystemUI_Confirm")->ShowConfirm(text, std::move(done));
}

// Fills in the standard cancel label and leaves the rest to the overload with both labels.
void Interface_Manager::OpenConfirm(const std::string& text, const std::string& confirm,
                                    Callback<bool> done) {
  OpenConfirm(text, confirm, Text(kCancel), std::move(done));
}

void Interface_Manager::OpenConfirm(const std::string& text, const std::string& confirm,
                                    const std::string& cancel, Callback<bool> done) {
  Push<UI_Public_Dialogue>("SystemUI_ConfirmTextButton")
      ->ShowConfirm(text, confirm, cancel, std::move(done));
}

void Interface_Manager::OpenConfirmPrice(const std::string& currency, const std::string& price,
                                         const std::string& title, const std::string& text,
                                         Callback<bool> done) {
  Push<UI_Public_Dialogue>("SystemUI_ConfirmPrice")
      ->ShowPriceConfirm(currency, price, title, text, std::move(done));
}

// Closing by itself is a property of the layout, so the same Show method can serve both a lasting
// dialog and a passing one. ResultItem is the only place that acts on it.
void UI_Public_Dialogue::Configure(const LayoutElement& element) {
  isAutoClose_ = element.Flag("auto-close");
}

void UI_Public_Dialogue::OnCreate() {
  // The layouts hold different sets of buttons, so a handler is attached only where the button
  // exists.
  const auto connect = [this](std::string_view button, Callback<> handler) {
    if (Owner().TryFind(button)) OnTap(*this, button, std::move(handler));
  };
  // Leaves confirmValue_ alone. It is 0 until an answer sets it, so a question closed this way
  // counts as no.
  connect("ButtonClose", [this] {
    SetText("TextDialogue", "");
    OnClick_Close();
  });
  connect("ButtonYes", [this] { OnClick_Confirm(1); });
  connect("ButtonNo", [this] { OnClick_Confirm(0); });
  connect("ButtonOk", [this] { OnClick_Confirm(1); });
  // The path picks the Ok button inside buttonPanel2, which needs its own handler beside the plain
  // ButtonOk.
  connect("buttonPanel2/ButtonOk", [this] { OnClick_Confirm(1); });
  connect("ButtonInstall", [this] { OnClick_InstallRoomItem(); });
}

void UI_Public_Dialogue::ShowDialogue(const std::string& text, Callback<> done) {
  ResultHandler_ = std::move(done);
  SetText("TextDialogue", text);
  ScaleIn();
}

void UI_Public_Dialogue::ShowConfirm(const std::string& text, Callback<bool> done) {
  ConfirmResultHandler_ = std::move(done);
  SetText("TextDialogue", text);
  ScaleIn();
}

// Sets only the two button labels itself; the layout must have both, which is why OpenConfirm
// pushes a different one for this overload.
void UI_Public_Dialogue::ShowConfirm(const std::string& text, const std::string& confirm,
                                     const std::string& cancel, Callback<bool> done) {
  SetText("TextButton", confirm);
  SetText("TextCancelButton", cancel);
  ShowConfirm(text, std::move(done));
}

void UI_Public_Dialogue::ShowPriceConfirm(const std::string& currency, const std::string& price,
                                          const std::string& title, const std::string& text,
                                          Callback<bool> done) {
  SetText("TextTitle", title);
  SetPrice(currency, price);
  ShowConfirm(text, std::move(done));
}

// A price question with two pictures and a second text. Passing true to ResultItem shows the
// effect whatever is being sold, and the answer still goes to the yes-or-no callback.
void UI_Public_Dialogue::ShowExtentionPicture(SpritePtr preview, SpritePtr icon,
                                              const std::string& currency, const std::string& price,
                                              const std::string& title, const std::string& text1,
                                              const std::string& text2, Callback<bool> done) {
  Find("Extention")->SetActive(true);
  Find<Image>("previewImage")->SetSprite(std::move(preview));
  Find<Image>("ImageSprite")->SetSprite(std::move(icon));
  SetText("TextDialogue2", text2);
  ShowPriceConfirm(currency, price, title, text1, std::move(done));
  ResultItem(true);
}

void UI_Public_Dialogue::ShowResultItem(const std::string& text, SpritePtr sprite, bool showRareFx,
                                        Callback<> done) {
  // A bare sprite carries no room item to install, so the panel kept for installable items is
  // hidden.
  Find("buttonPanel2")->SetActive(false);
  ShowItem(text, std::move(sprite), showRareFx, std::move(done));
}

void UI_Public_Dialogue::ShowResultItem(const std::string& text, const RoomItemInfo& item,
                                        Callback<> done) {
  // Both conditions are needed for buttonPanel2 to stay. An item with isInstall set gets
  // buttonPanel1 as long as the room tutorial is incomplete, just like an item that cannot be
  // installed.
  const bool can_install = item.isInstall && Tuto_Manager::Instance().isCompleteTutorialForMyRoom;
  Find(can_install ? "buttonPanel1" : "buttonPanel2")->SetActive(false);
  ShowResultItemToast(text, item, std::move(done));
}

// Touches neither button panel, so a layout without them can use it directly.
void UI_Public_Dialogue::ShowResultItemToast(const std::string& text, const RoomItemInfo& item,
                                             Callback<> done) {
  // Kept for OnClick_InstallRoomItem, which gets no item from the button.
  resultRoomItemInfo_ = item;
  ShowItem(text, MainSystem::Instance().RoomIcon(item.IconName), item.IsRare, std::move(done));
}

void UI_Public_Dialogue::ShowItem(const std::string& text, SpritePtr sprite, bool showRareFx,
                                  Callback<> done) {
  ResultHandler_ = std::move(done);
  Find<Image>("ImageSprite")->SetSprite(std::move(sprite));
  SetText("TextDialogue", text);
  ResultItem(showRareFx);
}

// The effect waits for ScaleIn's callback instead of appearing with the call. The automatic
// closing goes straight to DestoryUI, so the caller's callback still runs although nobody pressed
// a button.
void UI_Public_Dialogue::ResultItem(bool showRareFx) {
  ScaleIn([this, showRareFx] {
    if (showRareFx) ShowFxObject();
  });
  if (isAutoClose_) After(kAutoCloseSeconds, [this] { DestoryUI(); });
}

void UI_Public_Dialogue::ShowFxObject() { Find("FxObject")->SetActive(true); }

void UI_Public_Dialogue::OnClick_Confirm(int value) {
  // Has to be set before Close, since DestoryUI reads it to report the answer.
  confirmValue_ = value;
  PlaySE(value == 1 ? "touch" : "cancel");
  SetText("TextDialogue", "");
  Close();
}

// Opens the installation without closing this dialog or setting an answer.
void UI_Public_Dialogue::OnClick_InstallRoomItem() {
  PlaySE("touch");
  Ui().OpenRoomInstallDirect(resultRoomItemInfo_);
}

// The window is removed before the callbacks run, so a dialog that a callback opens comes after
// this one. Each Show method stores just one of the two callbacks, and the other is empty here.
// Only 1 is reported as true; the initial 0 makes a question that ends without an answer a no.
void UI_Public_Dialogue::DestoryUI() {
  Destroy();
  Call(ResultHandler_);
  Call(ConfirmResultHandler_, confirmValue_ == 1);
}

void UI_Public_Dialogue::SetText(std::string_view label, const std::string& text) {
  Find<Label>(label)->SetText(text);
}

void UI_Public_Dialogue::SetPrice(const std::string& currency, const std::string& price) {
  const SpritePtr icon = MainSystem::Instance().SpriteIcons(currency);
  Find<Image>("ImagePriceIcon")->SetSprite(icon);
  // A currency without a sprite hides the icon and leaves the price as plain text.
  Find("ImagePriceIcon")->SetActive(icon != nullptr);
  SetText("TextPriceValue", price);
}

}  // namespace plumtail
