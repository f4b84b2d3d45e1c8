/*
 * Makes the component classes of the collection, the trip and the puzzle known to a Layouts object
 * by name. Each class is registered under its own name as a string. The calls do not depend on
 * each other's results, and the function keeps no state of its own.
 */
#include "collection/components.h"

#include "collection/book/ui_achievements.h"
#include "collection/book/ui_collection_picture.h"
#include "collection/book/ui_collection_picture_detail.h"
#include "collection/book/ui_collection_picture_extention.h"
#include "collection/book/ui_collection_picture_extention_detail.h"
#include "collection/book/ui_extention_picture.h"
#include "collection/book/ui_extention_picture_windows.h"
#include "collection/book/ui_logo_image_controll.h"
#include "collection/book/ui_picture_full_screen.h"
#include "collection/picture/picture_manager.h"
#include "collection/puzzle/mailman_manager.h"
#include "collection/puzzle/ui_fx_puzzle_picture.h"
#include "collection/puzzle/ui_mailman.h"
#include "collection/trip/departure.h"
#include "collection/trip/game_manager.h"
#include "collection/trip/ui_package.h"
#include "collection/trip/ui_package_set_film.h"
#include "collection/trip/ui_trip_ticket_list.h"
#include "collection/trip/ui_trip_ticket_list_slot.h"
#include "engine/layout/layouts.h"

namespace plumtail {

// A new component needs its header above and a line here. The name is plain text that the compiler
// does not compare with the class, so renaming a class means changing both.
void RegisterCollectionComponents(Layouts& layouts) {
  layouts.Register<UI_Achievements>("UI_Achievements");
  // A slot is a component in its own right and is registered apart from its list.
  layouts.Register<UI_Achievements_Slot>("UI_Achievements_Slot");
  layouts.Register<UI_Collection_Picture>("UI_Collection_Picture");
  layouts.Register<UI_Collection_Picture_Slot>("UI_Collection_Picture_Slot");
  layouts.Register<UI_Collection_PictureDetail>("UI_Collection_PictureDetail");
  layouts.Register<UI_Collection_PictureExtention>("UI_Collection_PictureExtention");
  layouts.Register<UI_Collection_PictureExtention_Slot>("UI_Collection_PictureExtention_Slot");
  layouts.Register<UI_Collection_PictureExtentionDetail>("UI_Collection_PictureExtentionDetail");
  layouts.Register<UI_ExtentionPicture>("UI_ExtentionPicture");
  // These are component names, not the layout names used to open a window: this one is created
  // from "Fx_ExtentionPicture", and the next from "ExtentionPicturePanel".
  layouts.Register<UI_ExtentionPictureFX>("UI_ExtentionPictureFX");
  layouts.Register<UI_ExtentionPictureInfo>("UI_ExtentionPictureInfo");
  layouts.Register<UI_LogoImageControll>("UI_LogoImageControll");
  layouts.Register<UI_Picture_FullScreen>("UI_Picture_FullScreen");

  layouts.Register<Game_Manager>("Game_Manager");
  layouts.Register<UI_Trip_TicketList>("UI_Trip_TicketList");
  layouts.Register<UI_Trip_TicketListSlot>("UI_Trip_TicketListSlot");
  layouts.Register<UI_Package>("UI_Package");
  layouts.Register<UI_Package_SetFilm>("UI_Package_SetFilm");
  // This class and UI_TripComfort have no header named after them above; they come in through one
  // of the others.
  layouts.Register<UI_FxStartTrip>("UI_FxStartTrip");
  layouts.Register<UI_TripComfort>("UI_TripComfort");
  layouts.Register<Picture_Manager>("Picture_Manager");

  layouts.Register<Mailman_Manager>("Mailman_Manager");
  layouts.Register<UI_FxPuzzlePicture>("UI_FxPuzzlePicture");
  layouts.Register<UI_Mailman>("UI_Mailman");
}

}  // namespace plumtail
