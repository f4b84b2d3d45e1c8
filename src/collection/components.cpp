#include "collection/components.h"

#include "collection/book/ui_logo_image_controll.h"
#include "collection/picture/picture_manager.h"
#include "collection/trip/departure.h"
#include "collection/trip/game_manager.h"
#include "collection/trip/ui_package.h"
#include "collection/trip/ui_package_set_film.h"
#include "collection/trip/ui_trip_ticket_list.h"
#include "collection/trip/ui_trip_ticket_list_slot.h"
#include "engine/layout/layouts.h"

namespace plumtail {

void RegisterCollectionComponents(Layouts& layouts) {
  layouts.Register<Game_Manager>("Game_Manager");
  layouts.Register<UI_Trip_TicketList>("UI_Trip_TicketList");
  layouts.Register<UI_Trip_TicketListSlot>("UI_Trip_TicketListSlot");
  layouts.Register<UI_Package>("UI_Package");
  layouts.Register<UI_Package_SetFilm>("UI_Package_SetFilm");
  layouts.Register<UI_FxStartTrip>("UI_FxStartTrip");
  layouts.Register<UI_TripComfort>("UI_TripComfort");
  layouts.Register<Picture_Manager>("Picture_Manager");

  layouts.Register<UI_LogoImageControll>("UI_LogoImageControll");
}

}  // namespace plumtail
