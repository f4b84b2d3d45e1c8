/*
 * Binds the home scene's component classes to the string names that a Layouts registry holds for
 * them. The map and HUD classes are registered directly; the same registry then goes on to the
 * room, item and carpenter functions, which add their own. The strings are plain literals, so
 * renaming a class does not change the name it is registered under.
 */
#include "home/components.h"

#include "engine/layout/layouts.h"
#include "home/carpenter/components.h"
#include "home/hud/ui_main_button.h"
#include "home/hud/ui_main_top.h"
#include "home/hud/ui_map_zoom.h"
#include "home/hud/ui_menu.h"
#include "home/hud/ui_town_frame_list.h"
#include "home/items/components.h"
#include "home/map/birds.h"
#include "home/map/day_and_night_manager.h"
#include "home/map/event_manager.h"
#include "home/map/home_manager.h"
#include "home/map/ui_hide_and_seek_cat.h"
#include "home/room/components.h"

namespace plumtail {

void RegisterHomeComponents(Layouts& layouts) {
  layouts.Register<Home_Manager>("Home_Manager");
  layouts.Register<Event_Manager>("Event_Manager");
  layouts.Register<UI_HideAndSeekCat>("UI_HideAndSeekCat");
  layouts.Register<DayAndNight_Manager>("DayAndNight_Manager");
  layouts.Register<Bird>("Bird");
  layouts.Register<Birds_EatGroup>("Birds_EatGroup");

  layouts.Register<UI_Main_Top>("UI_Main_Top");
  layouts.Register<UI_Main_Button>("UI_Main_Button");
  layouts.Register<UI_Map_Zoom>("UI_Map_Zoom");
  layouts.Register<UI_Menu>("UI_Menu");
  layouts.Register<UI_TownFrameList>("UI_TownFrameList");
  // The frame list asks for this component on the nodes of its grid, so the slot has an entry
  // beside its window's.
  layouts.Register<UI_TownFrameSlot>("UI_TownFrameSlot");

  // The room, the items and the carpenter register their own.
  RegisterRoomComponents(layouts);
  RegisterItemComponents(layouts);
  RegisterCarpenterComponents(layouts);
}

}  // namespace plumtail
