/*
 * Shows one recipe with its result, materials, condition and price, and reports the player's
 * decision through a callback. ShowRoomRecipeInfo stores the recipe and the callback and refills
 * the window; the taps then work from the stored recipe. A tap on a material can lead back into
 * ShowRoomRecipeInfo with another recipe and the same callback.
 */
#include "home/carpenter/room_recipe_info.h"

#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/carpenter/recipe.h"
#include "home/items/item_display.h"
#include "home/room/image_loader.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr TextId kFromRandomCreation{"279"};
constexpr TextId kFromElsewhere{"280"};
constexpr TextId kSeeItsRecipe{"281"};

std::string SlotName(int place) { return Format("materialItemSlot{0}", place); }

}  // namespace

void Interface_Manager::OpenRoomRecipeInfo(const Row& recipe, Callback<bool, Row> done) {
  Push<RoomRecipeInfo>("RoomRecipeInfo")->ShowRoomRecipeInfo(recipe, std::move(done));
}

void RoomRecipeInfo::OnCreate() {
  OnTap(*this, "ButtonConfirm", [this] { OnClick_Confirm(); });
  OnTap(*this, "ButtonDetail", [this] { OnClick_Detail(); });
  // This button does give an answer: false with an empty Row. The receiver has to look at the flag
  // before it uses the row.
  OnTap(*this, "ButtonClose", [this] {
    OnClick_Close();
    Call(ConfirmResultHandler_, false, Row());
  });
  for (int place = 0; place < kMaterialPlaces; ++place) {
    OnTap(*this, SlotName(place), [this, place] { OnClick_MaterialSlot(place); });
  }
}

void RoomRecipeInfo::ShowRoomRecipeInfo(const Row& recipe, Callback<bool, Row> done) {
  ConfirmResultHandler_ = std::move(done);
  recipeData_ = recipe;
  const RoomItemInfo result = ResultOf(recipe);
  ShowPiecePortrait(Owner(), result);
  Find<Label>("TextResultItemName")->SetText(result.ItemName);
  Find<Label>("TextResultItemCount")->SetText(OwnedText(UnplacedCount(result)));
  // Empty places are visited too, because the window may still show the materials of the recipe
  // before.
  for (int place = 0; place < kMaterialPlaces; ++place) ShowMaterial(place);

  const bool is_locked = !ConditionManager::CheckCondition(recipe);
  Find("conditionPanel")->SetActive(is_locked);
  if (is_locked) Find<Label>("TextCondition")->SetText(ConditionManager::StringCondition(recipe));
  ShowItemIcon(Owner(), "ImagePriceIcon", recipe["price_type"]);
  Find<Label>("TextPriceValue")->SetText(recipe["price"]);
  ScaleIn();
}

void RoomRecipeInfo::ShowMaterial(int place) {
  const std::optional<RecipeMaterial> material = MaterialAt(recipeData_, place);
  Node& slot = *Find(SlotName(place));
  slot.SetActive(material.has_value());
  if (!material) return;
  const auto& [piece, needed] = *material;
  ImageLoader::GetIcon(*slot.Find<Image>("ImageMaterialItemSprite"), piece.IconName);
  slot.Find<Label>("TextMaterialItemName")->SetText(piece.ItemName);
  slot.Find<Label>("TextMaterialItemCount")->SetText(HaveAndNeedText(UnplacedCount(piece), needed));
  slot.Find("TextMaterialItemCheck")->SetActive(HasMaterial(recipeData_, piece));
}

// Neither the condition, the price nor the stock is checked here. A locked recipe can be confirmed
// as well, and the receiver of the answer has to decide whether it can be made.
void RoomRecipeInfo::OnClick_Confirm() {
  PlaySE("touch");
  Close();
  Call(ConfirmResultHandler_, true, recipeData_);
}

void RoomRecipeInfo::OnClick_MaterialSlot(int index) {
  PlaySE("touch");
  // value() relies on ShowMaterial having hidden the slots of empty places, so that a tap names a
  // filled one.
  const std::string id = std::to_string(MaterialAt(recipeData_, index).value().piece.Id);
  const Rows recipes = Tables().FindData(kRecipeTable, "room_item_id", id);
  // No recipe makes this piece, so the player gets a hint instead, chosen by whether the random
  // rewards contain it.
  if (recipes.empty()) {
    const bool is_drawn = Tables().FindDataCount("room_random_reward", "room_item_id", id) > 0;
    return Ui().OpenDialogue(Text(is_drawn ? kFromRandomCreation : kFromElsewhere));
  }
  // When several recipes make the piece, the first in the table is offered.
  Ui().OpenConfirm(Text(kSeeItsRecipe), Guard([this, recipe = recipes.front()](bool yes) {
                     // The callback is passed by value, so it is copied before ShowRoomRecipeInfo
                     // moves it back into the same member.
                     if (yes) ShowRoomRecipeInfo(recipe, ConfirmResultHandler_);
                   }));
}

void RoomRecipeInfo::OnClick_Detail() {
  PlaySE("touch");
  Ui().OpenRoomItemDetail(ResultOf(recipeData_));
}

}  // namespace plumtail
