/*
 * Lets the player fill the trip bag before departure and hands control back through ResultHandler_
 * once the choice is confirmed. A tapped slot opens the film popup, whose answer leads to a
 * purchase with hearts or to a video film. A film counts as packed only after the server has
 * agreed. Since an answer may arrive after the window has gone, the shared bag is updated first
 * and the window redrawn only if it still exists.
 */
#include "collection/trip/ui_package.h"

#include "collection/trip/ticket_card.h"
#include "collection/trip/trip_rules.h"
#include "collection/trip/ui_package_set_film.h"
#include "collection/trip/video_offer.h"
#include "core/main_system.h"
#include "core/player/generate_picture_list.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "core/sound/sound_system.h"
#include "engine/chance.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_trip.h"
#include "social/story/ui_tutorial.h"
#include "ui/behind_cover.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

using Enums::FlimType;

constexpr TextId kComfortSaves{"254"};
constexpr TextId kFree{"35"};
constexpr TextId kPurseQuestion{"128"};
constexpr TextId kLeaveItemsQuestion{"157"};

constexpr SettingId kCheapFilmPrice{"package_film1_price"};
constexpr SettingId kDearFilmPrice{"package_film2_price"};

// Once in so many times, the cat is found sitting in the bag.
constexpr int kSurpriseOdds = 10;
// The video has been watched, so a refusal is worth asking again.
constexpr int kVideoFilmTries = 3;

UserTourBag& Bag() { return MainSystem::Instance().TripPackage; }

// Returns a reference, so the same mapping serves for testing a film and for packing it. VideoAD
// is Film1, HeartLow is Film2, and anything else is Film3.
bool& IsPacked(FlimType film) {
  if (film == FlimType::VideoAD) return Bag().Film1;
  return film == FlimType::HeartLow ? Bag().Film2 : Bag().Film3;
}

}  // namespace

void Interface_Manager::OpenPackagePanel(SpritePtr ticketSprite, const Row& ticket,
                                         Callback<> done) {
  Push<UI_Package>("PackagePanel")
      ->ShowPackagePanel(std::move(ticketSprite), ticket, std::move(done));
}

void UI_Package::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  OnTap(*this, "Button_Wallet", [this] { OnClick_SetWallet(); });
  OnTap(*this, "ButtonConfirm", [this] { OnClick_Confirm(); });
  Find<Toggle>("toggleUseItems")->OnChange([this](bool on) { OnClick_SetUseItem(on); });
  for (const Ref<Node>& slot : Find("SlotFilms")->Children()) {
    slot->Require<Button>()->OnTap([this, slot] { OnClick_SetFilms(*slot); });
  }
  // Sent when the surprise is over; until then the bag's content has not been shown.
  Handle("OnCompleteEventFx", [this] { ShowContent(); });
}

void UI_Package::ShowPackagePanel(SpritePtr ticketSprite, const Row& itemData,
                                  Callback<> resultHandler) {
  ResultHandler_ = std::move(resultHandler);
  ShowTicketCard(Owner(), std::move(ticketSprite), itemData);
  // Must be set before SetFilmSlot, which works out the number of slots from it.
  FilmCountMax_ = itemData.Int("picture_count");
  SetFilmSlot();
  Find(MainSystem::Instance().isFixedPrice ? "imagePassFilmButton" : "imageAdsFilmButton")
      ->SetActive(true);
  Find<Label>("TextFilmsPrice1")->SetText(SettingText(kCheapFilmPrice));
  Find<Label>("TextFilmsPrice2")->SetText(SettingText(kDearFilmPrice));
  ShowRoomAndItems(itemData);
  ScaleIn();

  const Tuto_Manager& tutorial = Tuto_Manager::Instance();
  // No surprise and no film guide during the first tutorial.
  if (!tutorial.isCompleteTutorialForNewGame) return ShowContent();
  // A ticket for a single picture has no film slot, so the film tutorial waits for a larger one.
  if (FilmCountMax_ > 1 && !tutorial.isCompleteTutorialForFilm) {
    ShowContent();
    if (const auto guide = FindInScene<UI_Tutorial>()) guide->StartTutorialFilm();
  } else if (RandomInt(0, kSurpriseOdds) == 0) {
    Find("eventFxPanel")->SetActive(true);
  } else {
    ShowContent();
  }
}

void UI_Package::ShowRoomAndItems(const Row& ticket) {
  const bool has_choice = Tuto_Manager::Instance().AreTripTutorialsComplete();
  Find("useItemSlot")->SetActive(has_choice);
  // Switched on, this toggle means that the items stay at home. Until the tutorials are over it is
  // off, whatever was saved.
  Find<Toggle>("toggleUseItems")->SetOn(has_choice && Load::LoadBool(kDontUseItemsKey));

  const int comfort = ComfortBonus(ticket);
  Find("panelComfort")->SetActive(comfort > 0);
  Find<Label>("textComfort")
      ->SetText(Text(kComfortSaves, LeftTime(TimeSpan::FromSeconds(comfort))));
}

void UI_Package::ShowContent() {
  Find("eventFxPanel")->SetActive(false);
  Find("ticketListPanel")->SetActive(true);
  ShowWallet();
}

void UI_Package::ShowWallet() {
  Find<Label>("TextWalletMoney")->SetText(std::to_string(Bag().Heart));
  Find<Label>("TextFilmsPrice0")
      ->SetText(MainSystem::Instance().isFixedPrice ? Text(kFree) : VideoButtonText());
}

// Recounts the bag, so call it after each film that is packed. There is one slot fewer than
// pictures, as the first picture needs no film: a ticket for 4 pictures with 2 films shows three
// slots, the first two packed. The marks show how many films there are, not which.
void UI_Package::SetFilmSlot() {
  FilmCountNow_ = PackedFilmCount(Bag());
  int place = 0;
  for (const Ref<Node>& slot : Find("SlotFilms")->Children()) {
    slot->SetActive(place < FilmCountMax_ - 1);
    slot->Find("Packed")->SetActive(place < FilmCountNow_);
    ++place;
  }
}

void UI_Package::OnClick_SetFilms(const Node& button) {
  // All usable films are packed, whichever slot was tapped. For a ticket of one picture this is
  // true from the start.
  if (FilmCountNow_ >= FilmCountMax_ - 1) return;
  Owner().Require<UI_Package_SetFilm>()->ShowSetFilmPanel(
      button, FilmCountMax_, [this](FlimType option) { OnCompleteBuyFilm(option); });
}

void UI_Package::OnCompleteBuyFilm(FlimType option) {
  // Each kind of film fits in the bag once.
  if (IsPacked(option)) return;
  if (option != FlimType::VideoAD) return BuyHeartFilm(option);
  // With isFixedPrice the film is requested at once, without a video.
  if (!MainSystem::Instance().isFixedPrice) {
    return WatchVideo(Guard([this] { RequestVideoFilm(kVideoFilmTries); }));
  }
  Ui().ShowLoading(true);
  RequestVideoFilm(kVideoFilmTries);
}

void UI_Package::BuyHeartFilm(FlimType option) {
  const bool is_cheap = option == FlimType::HeartLow;
  const int price = SettingInt(is_cheap ? kCheapFilmPrice : kDearFilmPrice);
  if (!CanPayOrOfferStore("heart", price)) return;
  Ui().ShowLoading(true);
  Ajax_Trip::UpdatePackageFilm(is_cheap ? FilmTypes::FILM_2 : FilmTypes::FILM_3, price,
                               [self = Ref<UI_Package>(*this), option](bool ok) {
                                 // Unlike a video film, a refused purchase is not retried; the
                                 // client starts over.
                                 if (!ok) return RestartClient();
                                 Ui().ShowLoading(false);
                                 IsPacked(option) = true;
                                 UI_Main_Top::Refresh();
                                 if (self) self->SetFilmSlot();
                               });
}

// tries_left includes the request being made, so a start at 3 sends at most three. The loading
// cover stays up between tries. If the window has gone, the first refusal is final.
void UI_Package::RequestVideoFilm(int tries_left) {
  const auto on_answer = [self = Ref<UI_Package>(*this), tries_left](bool ok) {
    if (!ok && tries_left > 1 && self) return self->RequestVideoFilm(tries_left - 1);
    Ui().ShowLoading(false);
    if (!ok) return ShowAlert();
    IsPacked(FlimType::VideoAD) = true;
    if (self) self->SetFilmSlot();
  };
  Ajax_Trip::UpdatePackageFilm(FilmTypes::FILM_1, 0, on_answer);
}

void UI_Package::OnClick_SetWallet() {
  PlaySE("touch");
  Ui().OpenInputNumber(Text(kPurseQuestion), Bag().Heart,
                       Guard([this](int hearts, bool) { SetWallet(hearts); }));
}

void UI_Package::SetWallet(int hearts) {
  // Only the difference has to be affordable: raising the purse from 20 to 50 hearts asks for 30.
  // The server is sent the new total, not the difference.
  if (hearts == Bag().Heart || !CanPayOrOfferStore("heart", hearts - Bag().Heart)) return;
  const auto on_answer = [self = Ref<UI_Package>(*this)](bool ok) {
    if (!ok) return;
    UI_Main_Top::Refresh();
    if (self) self->ShowWallet();
  };
  Ajax_Trip::UpdatePackageMoney(hearts, BehindCover(on_answer));
}

void UI_Package::OnClick_SetUseItem(bool set) {
  PlaySE("touch");
  Save::SaveBool(kDontUseItemsKey, set);
}

void UI_Package::OnClick_Confirm() {
  // Only a trip without the items needs a second confirmation.
  if (!Find<Toggle>("toggleUseItems")->IsOn()) return SetOff();
  Ui().OpenConfirm(Text(kLeaveItemsQuestion), Guard([this](bool yes) {
                     if (yes) SetOff();
                   }));
}

void UI_Package::SetOff() {
  Ui().ShowLoading(false);
  PlaySE("touch");
  Close();
  // The handler is taken out before it runs, so it cannot run twice. The window is closed first
  // because the handler may open a question of its own.
  Call(std::exchange(ResultHandler_, nullptr));
}

}  // namespace plumtail
