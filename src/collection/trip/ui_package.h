#pragma once

#include "core/data/row.h"
#include "core/enums.h"
#include "engine/assets/sprite.h"
#include "ui/window.h"

namespace plumtail {

// The trip bag: films for more pictures, a purse for souvenirs, and whether the player's items go
// along. What is packed stays in the bag even when the player closes it without setting off.
class UI_Package final : public Window {
 public:
  // The handler runs only when the player confirms.
  void ShowPackagePanel(SpritePtr ticketSprite, const Row& itemData, Callback<> resultHandler);
  // Shows the films that the bag holds now.
  void SetFilmSlot();

  // `button` is the film slot that was tapped.
  void OnClick_SetFilms(const Node& button);
  void OnCompleteBuyFilm(Enums::FlimType option);
  void OnClick_SetWallet();
  void OnClick_SetUseItem(bool set);
  void OnClick_Confirm();

 private:
  void OnCreate() override;
  void ShowRoomAndItems(const Row& ticket);
  void ShowContent();
  void ShowWallet();

  void BuyHeartFilm(Enums::FlimType option);
  void RequestVideoFilm(int tries_left);
  void SetWallet(int hearts);
  void SetOff();

  Callback<> ResultHandler_;
  // The most pictures that the ticket can bring.
  int FilmCountMax_ = 0;
  int FilmCountNow_ = 0;
};

}  // namespace plumtail
