/*
 * Asks for a number from 0 to 9999, shown on four digit labels. Steps from the layout and the
 * reset button change setNumber_, while prevNumber_ keeps the number the dialog opened with. Yes
 * reports the new number with true; no and close report the old one with false.
 */
#include "ui/dialogs/ui_public_input_number.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

// The largest number that fits the kDigits labels, so the two must change together.
constexpr int kLargest = 9999;
constexpr size_t kDigits = 4;

}  // namespace

void Interface_Manager::OpenInputNumber(const std::string& message, int defaultNumber,
                                        Callback<int, bool> done) {
  Push<UI_Public_InputNumber>("SystemUI_InputCount")
      ->ShowInputNumber(message, defaultNumber, std::move(done));
}

void UI_Public_InputNumber::OnCreate() {
  Handle("OnChange_WalletNumber",
         [this](const std::string& step) { OnChange_WalletNumber(ParseInt(step)); });
  OnTap(*this, "ButtonReset", [this] { OnClick_ResetWalletNumber(); });
  OnTap(*this, "ButtonYes", [this] { OnClick_Confirm(1); });
  OnTap(*this, "ButtonNo", [this] { OnClick_Confirm(0); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Public_InputNumber::ShowInputNumber(const std::string& message, int defaultNumber,
                                            Callback<int, bool> done) {
  Find<Label>("textMessage")->SetText(message);
  ConfirmResultHandler_ = std::move(done);
  // The default is not limited to the range here; that happens at the first change.
  setNumber_ = prevNumber_ = defaultNumber;
  ScaleAnswerButtons(1);
  ShowDigits();
  ScaleIn();
}

void UI_Public_InputNumber::OnChange_WalletNumber(int add) {
  PlaySE("touch");
  // A step past either end stops there: 9995 plus 10 gives 9999, and 3 minus 10 gives 0.
  setNumber_ = std::clamp(setNumber_ + add, 0, kLargest);
  ShowDigits();
}

// Taking the number from itself gives 0, with the same sound and redraw as any other step.
void UI_Public_InputNumber::OnClick_ResetWalletNumber() { OnChange_WalletNumber(-setNumber_); }

void UI_Public_InputNumber::OnClick_Close() {
  PlaySE("cancel");
  Close();
  // The callback is moved out before it is called, so it is answered once even if another press
  // follows.
  Call(std::exchange(ConfirmResultHandler_, {}), prevNumber_, false);
}

void UI_Public_InputNumber::OnClick_Confirm(int value) {
  PlaySE(value == 1 ? "touch" : "cancel");
  ScaleAnswerButtons(0);  // So that no second press lands.
  Close();
  const bool confirmed = value == 1;
  Call(std::exchange(ConfirmResultHandler_, {}), confirmed ? setNumber_ : prevNumber_, confirmed);
}

void UI_Public_InputNumber::ScaleAnswerButtons(float scale) {
  for (const std::string_view button : {"ButtonYes", "ButtonNo"}) Find(button)->scale = Vec2(scale);
}

// The wheels stand for thousands to ones, so a shorter number keeps to the right. A longer one,
// which only a caller can give, shows its first characters.
void UI_Public_InputNumber::ShowDigits() {
  // At least three digits: 7 becomes "007", which leaves one blank, so the labels show "", "0",
  // "0" and "7". 1234 leaves none and fills all four.
  const std::string digits = Format("{0:D3}", setNumber_);
  const size_t blanks = kDigits - std::min(digits.size(), kDigits);
  for (size_t i = 0; i < kDigits; ++i) {
    Find<Label>(Format("TextSetMoney{0}", i))
        ->SetText(i < blanks ? "" : digits.substr(i - blanks, 1));
  }
}

}  // namespace plumtail
