/*
 * Shows the choice of films over the trip bag and reports the one picked to the handler given with
 * the latest ShowSetFilmPanel call. It neither charges nor packs anything; the handler does that.
 * Closing only hides the panel, so the same component serves each slot in turn.
 */
#include "collection/trip/ui_package_set_film.h"

#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"

namespace plumtail {

using Enums::FlimType;

void UI_Package_SetFilm::OnCreate() {
  setFilmPanel = Find("setFilmPanel");
  OnTap(*this, "ButtonCloseFilms", [this] { OnClick_Close(); });
  OnTap(*this, "Button_BuyFilm0", [this] { OnClick_SetFilm(FlimType::VideoAD); });
  OnTap(*this, "Button_BuyFilm1", [this] { OnClick_SetFilm(FlimType::HeartLow); });
  OnTap(*this, "Button_BuyFilm2", [this] { OnClick_SetFilm(FlimType::HeartHigh); });
}

void UI_Package_SetFilm::ShowSetFilmPanel(const Node& button, int maxFilmCount,
                                          Callback<FlimType> resultHandler) {
  resultHandler_ = std::move(resultHandler);
  // The layout is brought up to date before the slot's position is read. Only the arrow's x
  // follows the slot; its height stays.
  Owner().Arrange();
  Node& arrowImage = *Find("arrowImage");
  arrowImage.SetWorldPosition({button.WorldCenter().x, arrowImage.WorldPosition().y});

  // A short trip is offered the dearer film only once the cheaper one is packed.
  const UserTourBag& bag = MainSystem::Instance().TripPackage;
  Find("Button_BuyFilm0")->SetActive(!bag.Film1);
  Find("Button_BuyFilm1")->SetActive(!bag.Film2);
  // With maxFilmCount 3 this button stays hidden until Film2 is packed; with 4 it shows at once.
  Find("Button_BuyFilm2")->SetActive(!bag.Film3 && (maxFilmCount > 3 || bag.Film2));

  PlaySE("open");
  setFilmPanel->SetActive(true);
}

void UI_Package_SetFilm::OnClick_SetFilm(FlimType type) {
  // Hides the panel before the handler runs, since the handler may raise a loading cover or
  // another window.
  OnClick_Close();
  Call(resultHandler_, type);
}

void UI_Package_SetFilm::OnClick_Close() {
  PlaySE("touch");
  setFilmPanel->SetActive(false);
}

}  // namespace plumtail
