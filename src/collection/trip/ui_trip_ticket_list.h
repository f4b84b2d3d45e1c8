#pragma once

#include "core/data/row.h"
#include "engine/assets/sprite.h"
#include "ui/window.h"

namespace plumtail {

class Animator;
struct TripPlan;

// The ticket window. While the cat is home it sells trips; while the cat is away it shows the time
// left, and offers to call the cat home.
class UI_Trip_TicketList final : public Window {
 public:
  void Open();
  void DestoryUI() override;

  void OnClick_Item(SpritePtr ticketSprite, const Row& itemData);
  void OnClick_ResetList();

  void OnClick_ReturnHome();
  void OnClick_ReturnHomeADs();

 private:
  // In the save store: the icon of the running trip's ticket.
  static constexpr char kTicketSpriteKey[] = "TripTicketSprite";

  void OnCreate() override;

  // --- The offers

  void ShowTripList();
  void BuildList();
  Routine CountDownOffers();
  void OnResetPaid(bool ok);
  void SweepOffersAway();
  void OnCompleteResetListAnimator();

  // --- Setting off

  void OnCompletePackage();
  void StartTrip(int pictureCount);
  void OnTripStarted(const TripPlan& plan);

  // --- On the way (ui_trip_ticket_list_traveling.cpp)

  void ShowTraveling();
  Routine CountDownTrip();
  Callback<bool> ReturnCompletion();

  Ref<Animator> theAnimator_;
  TaskHandle countdown_;
  // The offers have just changed, so the slots draw new icons.
  bool isResetList_ = false;
  // The ticket being bought.
  Row tripItem_;
  SpritePtr ticketSprite_;
  // In stars, as the panel shows it.
  int return_price_ = 0;
};

}  // namespace plumtail
