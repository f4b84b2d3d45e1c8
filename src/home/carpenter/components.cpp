/*
 * Registers the carpenter's windows, slots and map component with Layouts, each under a string
 * equal to its class name.
 */
#include "home/carpenter/components.h"

#include "engine/layout/layouts.h"
#include "home/carpenter/carpenter_manager.h"
#include "home/carpenter/room_recipe_info.h"
#include "home/carpenter/ui_carpenter.h"
#include "home/carpenter/ui_public_result_carpenter.h"
#include "home/carpenter/ui_room_random_recipe.h"
#include "home/carpenter/ui_room_recipe.h"

namespace plumtail {

// The compiler does not compare the strings with the types, so renaming a class leaves its
// registered name as it was. A new component of this folder needs its own line here.
void RegisterCarpenterComponents(Layouts& layouts) {
  layouts.Register<Carpenter_Manager>("Carpenter_Manager");
  layouts.Register<RoomRecipeInfo>("RoomRecipeInfo");
  layouts.Register<UI_Carpenter>("UI_Carpenter");
  layouts.Register<UI_Public_ResultCarpenter>("UI_Public_ResultCarpenter");
  layouts.Register<UI_RoomRandomRecipeSlot>("UI_RoomRandomRecipeSlot");
  layouts.Register<UI_RoomRandomRecipe>("UI_RoomRandomRecipe");
  layouts.Register<RoomRecipeCategorySlot>("RoomRecipeCategorySlot");
  layouts.Register<RoomRecipeSlot>("RoomRecipeSlot");
  layouts.Register<UI_RoomRecipe>("UI_RoomRecipe");
}

}  // namespace plumtail
