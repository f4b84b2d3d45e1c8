/*
 * Runs the ticket window during a trip: it fills the panel once, then a routine wakes every second
 * to show the time left, until the trip is over. The player can end the trip early by paying or by
 * watching a video. Both paths check again that it is still running just before the request, since
 * it can end while the question or the video is open, and both share one completion. The paid path
 * charges the price stored when the panel was filled, so that must come first.
 */
#include <algorithm>

#include "collection/trip/ticket_card.h"
#include "collection/trip/trip_rules.h"
#include "collection/trip/ui_trip_ticket_list.h"
#include "collection/trip/video_offer.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_trip.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kTravelingTitle{"trip_traveling"};
constexpr TextId kHomeIn{"184"};
constexpr TextId kReturnQuestion{"181"};
constexpr TextId kNoMoreVideoReturns{"142"};

constexpr SettingId kMostVideoReturns{"ticket_returnhome_ads_max"};

const ResultTravelingData& Trip() { return MainSystem::Instance().TravelingData; }

// Either flag ends the trip ahead of the clock. At the exact finish time it already counts as
// over.
bool IsTripOver() { return Trip().isEnd || Trip().isCompleteNow || Now() >= Trip().TripFinishTime; }

bool HasVideoReturnsLeft() {
  return MainSystem::Instance().User.TripCompleteADCount < SettingInt(kMostVideoReturns);
}

// Until the trip tutorials are complete a single price applies. After that the picture count picks
// the column: 3 pictures read "return_price_pic3", so a ticket needs a column for each count that
// can occur.
int ReturnPrice(const Row& ticket) {
  if (!Tuto_Manager::Instance().AreTripTutorialsComplete()) return ticket.Int("return_price_value");
  return ticket.Int(Format("return_price_pic{0}", Trip().TakePictureCount));
}

}  // namespace

void UI_Trip_TicketList::ShowTraveling() {
  Find("TravelingPanel")->SetActive(true);
  Find<Label>("Title")->SetText(Text(kTravelingTitle));

  // A ticket may be withdrawn from the tables while a trip with it is still running.
  const Row* ticket = FindTicket(Trip().TripID);
  Find("ticketInfo")->SetActive(ticket != nullptr);
  Find("Returnhome")->SetActive(ticket != nullptr);
  if (ticket) {
    std::string icon = MainSystem::LoadLocal_String(kTicketSpriteKey, "");
    // The icon drawn here is not stored by this method, so each showing without a saved icon draws
    // again.
    if (icon.empty()) icon = DrawTicketIcon(*ticket);
    ShowTicketCard(Owner(), MainSystem::Instance().SpriteIcons(icon), *ticket);
    return_price_ = ReturnPrice(*ticket);
    Find<Label>("ReturnhomePriceValue")->SetText(std::to_string(return_price_));
    Find("ReturnhomeAdsSlot")->SetActive(ticket->Bool("return_ads") && HasVideoReturnsLeft());
    Find<Label>("ReturnhomeAdsButton")->SetText(VideoButtonText());
  }
  CountDownTrip();
}

Routine UI_Trip_TicketList::CountDownTrip() {
  const Ref<Label> TravelingLeftTime = Find<Label>("TravelingLeftTime");
  while (!IsTripOver()) {
    // Before its start, which the clock may not have reached, a trip shows no time.
    if (Now() >= Trip().TripStartTime) {
      TravelingLeftTime->SetText(Text(kHomeIn, ClockTime(Trip().TripFinishTime - Now())));
    }
    co_await Seconds(1);
  }
  // On trips that the tutorial leads, the window stays open after the countdown.
  if (!Tuto_Manager::Instance().IsLeadingTrips()) OnClick_Close();
}

void UI_Trip_TicketList::OnClick_ReturnHome() {
  if (IsTripOver() || !CanPayOrOfferStore("cash", return_price_)) return;
  Ui().OpenConfirm(Text(kReturnQuestion), Guard([this](bool yes) {
                     if (!yes || IsTripOver()) return;
                     Ui().ShowLoading(true);
                     Ajax_Trip::CompleteTrip(return_price_, ReturnCompletion());
                   }));
}

void UI_Trip_TicketList::OnClick_ReturnHomeADs() {
  if (IsTripOver()) return;
  if (!HasVideoReturnsLeft()) return ShowAlert(kNoMoreVideoReturns);
  WatchVideo([done = ReturnCompletion()] {
    // After a full video the loading cover is still up, so it has to be hidden here when no
    // request follows.
    if (IsTripOver()) return Ui().ShowLoading(false);
    Ajax_Trip::CompleteTrip(done);
  });
}

// The trip may reach its end, and so close this window, before the answer comes.
Callback<bool> UI_Trip_TicketList::ReturnCompletion() {
  // Only the closing needs the window, so only it is guarded. The cover, the return mark and the
  // top bar are dealt with even if the window has gone.
  return [close = Guard([this] { OnClick_Close(); })](bool ok) mutable {
    if (!ok) return RestartClient();
    Ui().ShowLoading(false);
    close();
    MarkTripReturned();
    UI_Main_Top::Refresh();
  };
}

}  // namespace plumtail
