/*
 * Shows the tickets on offer and takes the player from a tapped ticket to the cat's departure. A
 * tap opens the trip bag, OnCompletePackage settles the number of pictures, and StartTrip plans
 * the trip and asks the server. The offers change when the countdown runs out or a reset is paid
 * for; either way SweepOffersAway starts the closing animation, and the list is rebuilt only when
 * that reports its end. isResetList_ carries the news of fresh offers to the slots.
 */
#include "collection/trip/ui_trip_ticket_list.h"

#include <algorithm>

#include "collection/trip/departure.h"
#include "collection/trip/trip_rules.h"
#include "collection/trip/ui_trip_ticket_list_slot.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_trip.h"
#include "net/calls/ajax_update_game_data.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kNewTicketsIn{"31"};
constexpr TextId kResetTitle{"187"};
constexpr TextId kResetQuestion{"188"};
constexpr TextId kFeedIsFull{"44"};
constexpr TextId kExtendFeed{"196"};
constexpr TextId kFilmsMissing{"60"};

constexpr SettingId kResetPrice{"ticket_reset_price"};

// Zero or less once the offers have expired.
TimeSpan OffersLeft() { return MainSystem::Instance().TicketList.TicketChangeTime - Now(); }

void ExplainFullFeed() {
  if (!MainSystem::Instance().CanExtendFeed()) return Ui().OpenDialogue(Text(kFeedIsFull));
  Ui().OpenConfirm(Text(kExtendFeed), [](bool yes) {
    if (yes) Ui().OpenSNSContentCount();
  });
}

}  // namespace

void Interface_Manager::OpenTicketList() {
  Push<UI_Trip_TicketList>("TripTicketListPanel")->Open();
}

void UI_Trip_TicketList::OnCreate() {
  theAnimator_ = Find<Animator>("TripListPanel");
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  OnTap(*this, "buttonResetList", [this] { OnClick_ResetList(); });
  OnTap(*this, "ButtonReturnHome", [this] { OnClick_ReturnHome(); });
  OnTap(*this, "ButtonReturnHomeAds", [this] { OnClick_ReturnHomeADs(); });
  Handle("OnCompleteResetListAnimator", [this] { OnCompleteResetListAnimator(); });
}

void UI_Trip_TicketList::Open() {
  // Paired with RemoveBanner in DestoryUI.
  GameAdManager::Instance().ShowBanner();
  ScaleIn();
  if (MainSystem::Instance().TravelingData.isEnd) {
    ShowTripList();
  } else {
    ShowTraveling();
  }
}

void UI_Trip_TicketList::DestoryUI() {
  GameAdManager::Instance().RemoveBanner();
  Destroy();
}

void UI_Trip_TicketList::ShowTripList() {
  Find("TripListPanel")->SetActive(true);
  isResetList_ = OffersLeft() <= TimeSpan();
  // Expired offers are replaced before the list is built, so the player never sees them.
  if (isResetList_) MainSystem::Instance().ResetTicketListData();
  // Has to come before BuildList, which clears isResetList_.
  theAnimator_->Trigger(isResetList_ ? "new" : "default");
  BuildList();
  countdown_ = CountDownOffers();
}

void UI_Trip_TicketList::BuildList() {
  const std::vector<std::string>& offers = MainSystem::Instance().TicketList.TicketID;
  const std::vector<Ref<Node>> specialTicketSlots = Find("ListGrid")->Children();
  for (size_t i = 0; i < specialTicketSlots.size(); ++i) {
    // A slot without an offer, or with an id that the current ticket table lacks, is switched off.
    // With 5 slots and 3 known offers, the last two disappear.
    const Row* ticket = i < offers.size() ? FindTicket(offers[i]) : nullptr;
    specialTicketSlots[i]->SetActive(ticket != nullptr);
    if (!ticket) continue;
    specialTicketSlots[i]->Require<UI_Trip_TicketListSlot>()->InitSlot(
        isResetList_, *ticket,
        [this](SpritePtr sprite, const Row& row) { OnClick_Item(std::move(sprite), row); });
  }
  // Cleared only after the slots have been given it, so that the next build counts as an ordinary
  // one.
  isResetList_ = false;
  const auto is_shown = [](const Ref<Node>& slot) { return slot->IsActive(); };
  Find("textNoTickets")->SetActive(std::ranges::none_of(specialTicketSlots, is_shown));
  Find("buttonResetList")->SetActive(Tuto_Manager::Instance().AreTripTutorialsComplete());
}

Routine UI_Trip_TicketList::CountDownOffers() {
  // Works from the clock each time instead of counting down, so a late tick does not add up to an
  // error.
  for (TimeSpan left = OffersLeft(); left > TimeSpan(); left = OffersLeft()) {
    Find<Label>("specialTicketTimerText")
        ->SetText(Text(kNewTicketsIn, left.Hours(), left.Minutes(), left.Seconds()));
    co_await Seconds(1);
  }
  MainSystem::Instance().ResetTicketListData();
  // The loop ends here. OnCompleteResetListAnimator starts the next countdown, once the new offers
  // are on show.
  SweepOffersAway();
}

void UI_Trip_TicketList::OnClick_ResetList() {
  PlaySE("touch");
  const int price = SettingInt(kResetPrice);
  if (!CanPayOrOfferStore("cash", price)) return;
  const auto pay = [this, price](bool yes) {
    if (!yes) return;
    Ui().ShowLoading(true);
    // Otherwise the offers could run out, and be replaced, while the payment is still under way.
    countdown_.Stop();
    Ajax_UpdateGameData::UpdateUserCash(
        -price, [show = Guard([this](bool ok) { OnResetPaid(ok); })](bool ok) mutable {
          // The new offers belong to the payment, so they are drawn outside the guarded part,
          // which only updates this window.
          if (ok) MainSystem::Instance().ResetTicketListData();
          show(ok);
        });
  };
  Ui().OpenConfirmPrice("cash", std::to_string(price), Text(kResetTitle), Text(kResetQuestion),
                        Guard(pay));
}

void UI_Trip_TicketList::OnResetPaid(bool ok) {
  if (!ok) {
    // The countdown has been stopped by now and is not resumed; the window closes instead.
    After(1, [this] {
      Ui().ShowLoading(false);
      OnClick_Close();
      ShowAlert();
    });
    return;
  }
  Ui().ShowLoading(false);
  UI_Main_Top::Refresh();
  // Prevents a second reset during the animation. BuildList decides afresh whether the button
  // shows.
  Find("buttonResetList")->SetActive(false);
  SweepOffersAway();
}

// The data already holds the new offers, while the slots go on showing the old ones until the
// animation has ended.
void UI_Trip_TicketList::SweepOffersAway() {
  Find<Label>("specialTicketTimerText")->SetText("");
  isResetList_ = true;
  theAnimator_->Trigger("close");
}

void UI_Trip_TicketList::OnCompleteResetListAnimator() {
  BuildList();
  theAnimator_->Trigger("new");
  countdown_.Stop();
  countdown_ = CountDownOffers();
}

void UI_Trip_TicketList::OnClick_Item(SpritePtr ticketSprite, const Row& itemData) {
  // Kept in members because the bag's answer comes later, and both StartTrip and OnTripStarted
  // still need them.
  tripItem_ = itemData;
  ticketSprite_ = std::move(ticketSprite);
  PlaySE("touch");
  if (!MainSystem::Instance().HasFeedRoom()) return ExplainFullFeed();
  Ui().OpenPackagePanel(ticketSprite_, tripItem_, Guard([this] { OnCompletePackage(); }));
}

void UI_Trip_TicketList::OnCompletePackage() {
  // The first picture needs no film. A ticket for 4 pictures with 1 film packed gives films = 2,
  // so the question names 2 missing, and a yes starts a trip of 2. Surplus films never raise the
  // number above the ticket's.
  const int films = 1 + PackedFilmCount(MainSystem::Instance().TripPackage);
  const int pictures = tripItem_.Int("picture_count");
  if (films >= pictures) return StartTrip(pictures);
  Ui().OpenConfirm(Text(kFilmsMissing, pictures - films), Guard([this, films](bool yes) {
                     if (yes) StartTrip(films);
                   }));
}

void UI_Trip_TicketList::StartTrip(int pictureCount) {
  if (!CanPayOrOfferStore("heart", tripItem_.Int("price_value"))) return;
  const std::optional<TripPlan> plan = PlanTrip(tripItem_, pictureCount);
  // Up to here nothing has changed, so the player can simply try again.
  if (!plan) return ShowAlert();

  MainSystem& main = MainSystem::Instance();
  main.TravelingData.StartFrom(plan->trip);
  // Goes by the pictures actually drawn, which may be fewer than asked for, so no film is spent on
  // a picture that does not come.
  UseFilmItem(main.TripPackage, plan->trip.PictureCount);
  Ui().ShowLoading(true);
  Ajax_Trip::StartTrip(Guard([this, plan = *plan](bool ok) {
    // The trip and the bag have already been changed locally, so a refusal cannot just be
    // dismissed; the restart discards that state.
    if (!ok) return RestartClient();
    OnTripStarted(plan);
  }));
}

void UI_Trip_TicketList::OnTripStarted(const TripPlan& plan) {
  Ui().ShowLoading(false);
  // A picture left from before would keep OpenDuePicture from handing out any of the new trip's.
  MainSystem::Instance().RewardPictureList.reset();
  MainSystem::SaveLocal_String(kTicketSpriteKey, ticketSprite_ ? ticketSprite_->Name() : "");
  OnClick_Close();
  SeeCatOff(plan);
}

}  // namespace plumtail
