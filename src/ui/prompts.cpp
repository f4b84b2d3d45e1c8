#include "ui/prompts.h"

#include "core/editor_board.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr TextId kShortOfHearts{"12"};
constexpr TextId kShortOfStars{"13"};

}  // namespace

void ShowAlert(TextId text, Callback<> done) {
  PlaySE("alert");
  Ui().OpenDialogue(Text(text), std::move(done));
}

void CopyAndTell(const std::string& text) {
  constexpr TextId kCopied{"133"};
  PlaySE("touch");
  EditorBoard::SetText(text);
  Ui().OpenDialogue(Text(kCopied));
}

void OfferStore(std::string_view currency) {
  const bool hearts = currency == "heart";
  // A price in anything else has no store tab to offer.
  if (!hearts && currency != "cash") return;
  Ui().OpenConfirm(Text(hearts ? kShortOfHearts : kShortOfStars), [hearts](bool yes) {
    if (yes) Ui().OpenStore(hearts ? Enums::StoreType::heart : Enums::StoreType::cash);
  });
}

bool CanPayOrOfferStore(std::string_view currency, int price) {
  if (MainSystem::Instance().CheckPrice(currency, price)) return true;
  OfferStore(currency);
  return false;
}

void RestartClient() {
  Ui().ShowLoading(false);
  MainSystem::Instance().LoadScene("Update");
}

}  // namespace plumtail
