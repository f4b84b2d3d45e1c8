/*
 * Runs the mailman's visit: a free piece when the cooltime has passed, otherwise the panel where
 * more can be bought. Both ways draw a piece locally, send its id to the server and share
 * PieceHandler for the answer. A granted piece leads through the reveal and a farewell story back
 * to ShowWindow, and a refusal leads there directly. ShowWindow loads the figure first and then
 * shows the panel, which restarts the countdown.
 */
#include "collection/puzzle/ui_mailman.h"

#include "collection/puzzle/mailman_manager.h"
#include "collection/puzzle/puzzle_condition_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_puzzle.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/views/shopkeeper.h"

namespace plumtail {
namespace {

constexpr SettingId kStayMinutes{"mailman_cooltime_min"};
constexpr SettingId kAwayMinutes{"mailman_hidetime_min"};
constexpr SettingId kCurrency{"mailman_buy_piece_type"};
constexpr SettingId kPrice{"mailman_buy_piece_price"};
constexpr SettingId kFigure{"mailman_spine"};
constexpr SettingId kSkin{"mailman_skin"};

constexpr TextId kLeavesIn{"148"};
constexpr TextId kAskToBuy{"151"};
constexpr TextId kStayIsOver{"154"};
constexpr TextId kNoPiece{"155"};
constexpr TextId kRefused{"request_1"};

void PlayStory(const std::string& key, Callback<> done) {
  Ui().OpenNovel("novel1", key, /*isAdBanner=*/false, std::move(done));
}

std::string TimerText() {
  const UserData& user = MainSystem::Instance().User;
  const TimeSpan stay = user.MailmanHideTime - Now();
  // Once a free piece is due or the stay has run out, there is no time left to show. With 90
  // seconds left and no piece due, the text gets 0, 1 and 30.
  if (Now() >= user.PuzzleCooltime || stay <= TimeSpan()) return Text(kStayIsOver);
  return Text(kLeavesIn, stay.Hours(), stay.Minutes(), stay.Seconds());
}

}  // namespace

void Interface_Manager::OpenMailman() { Push<UI_Mailman>("MailmanPanel")->ShowMailman(); }

void UI_Mailman::OnCreate() {
  mainPanel_ = Find("mainPanel");
  spineLesserPanda_ = Find<SkeletonView>("spineLesserPanda");
  OnTap(*this, "ButtonBuyPiece", [this] { OnClick_BuyPuzzlePiece(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  mainPanel_->SetActive(false);
}

void UI_Mailman::ShowMailman() {
  currencyType_ = SettingText(kCurrency);
  useCurrency_ = SettingInt(kPrice);
  Find<Image>("buyPiecePriceIcon")->SetSprite(MainSystem::Instance().SpriteIcons(currencyType_));
  Find<Label>("buyPiecePriceValue")->SetText(std::to_string(useCurrency_));

  // The panel stays hidden in this branch until the story and the claim are over.
  if (Now() > MainSystem::Instance().User.PuzzleCooltime) {
    PlayStory("mailman_got_mail", Guard([this] { ClaimFreePiece(); }));
  } else {
    ShowWindow();
  }
}

void UI_Mailman::ClaimFreePiece() {
  const std::optional<Row> piece = PuzzleConditionManager::getPuzzlePieceData();
  if (!piece) {
    ShowAlert(kNoPiece);
    return ShowWindow();
  }
  // The two settings are added up: a stay of 30 minutes and an absence of 60 send 90. The zeros
  // mean that no reward is shown if the piece turns out to be a duplicate.
  Ajax_Puzzle::GetPuzzlePieceWithCooltime(
      piece->Int("id"), SettingInt(kStayMinutes) + SettingInt(kAwayMinutes), PieceHandler(0, 0));
}

void UI_Mailman::OnClick_BuyPuzzlePiece() {
  // Drawn before the question is asked and then captured, so the piece requested after a yes is
  // this one and not a second draw.
  const std::optional<Row> piece = PuzzleConditionManager::getPuzzlePieceData();
  if (!piece) return ShowAlert(kNoPiece);
  const bool is_currency = currencyType_ == "heart" || currencyType_ == "cash";
  // A currency type other than heart or cash ends here without a message.
  if (!is_currency || !CanPayOrOfferStore(currencyType_, useCurrency_)) return;
  PlaySE("touch");
  Ui().OpenConfirm(Text(kAskToBuy), Guard([this, piece](bool yes) {
                     if (yes) BuyPiece(*piece);
                   }));
}

void UI_Mailman::BuyPiece(const Row& piece) {
  const int item = piece.Int("reward_item_id");
  const int count = piece.Int("reward_item_count");
  mainPanel_->SetActive(false);
  // The figure is taken away together with the panel; ShowWindow loads it again whichever way the
  // purchase ends.
  spineLesserPanda_->SetSkeleton(nullptr);
  Ui().ShowLoading(true);
  Ajax_Puzzle::GetPuzzlePieceWithCurrency(piece.Int("id"), currencyType_, useCurrency_, item, count,
                                          [reveal = PieceHandler(item, count)](bool ok, int id) {
                                            Ui().ShowLoading(false);
                                            UI_Main_Top::Refresh();
                                            reveal(ok, id);
                                          });
}

Callback<bool, int> UI_Mailman::PieceHandler(int rewardItemID, int rewardItemCount) {
  // Only these two steps lead back into the window, so they alone are guarded.
  const Callback<> show_window = Guard([this] { ShowWindow(); });
  const Callback<> say_goodbye = Guard([this] { SayGoodbye(); });
  return [=](bool ok, int piece_id) {
    if (!ok) {
      ShowAlert(kRefused);
      return show_window();
    }
    // The piece shown is the one the server names in its answer. The inner callback runs when the
    // reveal has finished and the piece is already enabled, so the mailman's condition is worked
    // out with it included.
    Ui().ShowFX_PuzzlePicture(std::to_string(piece_id), rewardItemID, rewardItemCount, [=] {
      if (const auto mailman = FindInScene<Mailman_Manager>()) mailman->CheckMailmanEnable();
      say_goodbye();
    });
  };
}

void UI_Mailman::SayGoodbye() {
  PlayStory("mailman_got_puzzle", Guard([this] { ShowWindow(); }));
}

void UI_Mailman::ShowWindow() {
  LoadShopkeeper(*spineLesserPanda_, kFigure, kSkin, [this] { ShowPanel(); });
}

void UI_Mailman::ShowPanel() {
  mainPanel_->SetActive(true);
  // ShowPanel runs again after each story or refusal. Without this, every return would add another
  // countdown beside the running one.
  StopRoutines();
  CountDown();
}

Routine UI_Mailman::CountDown() {
  while (true) {
    Find<Label>("freePieceTimer")->SetText(TimerText());
    co_await Seconds(1);
  }
}

}  // namespace plumtail
