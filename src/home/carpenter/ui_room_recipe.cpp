/*
 * Lists the recipes by category and makes the one the player confirms. Show builds a tab for each
 * category and selects the first, and selecting a tab rebuilds the recipe slots. A slot opens the
 * recipe window and passes the confirmed recipe to CreateSlot, which checks it and sends the deal
 * to the server. On success the new piece is shown and the counts are refreshed, here and in the
 * shop.
 */
#include "home/carpenter/ui_room_recipe.h"

#include <set>

#include "base/log.h"
#include "core/condition_manager.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/carpenter/carpenter_offers.h"
#include "home/carpenter/recipe.h"
#include "home/carpenter/ui_carpenter.h"
#include "home/items/item_deals.h"
#include "home/items/item_display.h"
#include "home/room/image_loader.h"
#include "net/calls/ajax_combine_items.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kRecipeLocked{"248"};

// True when the player may make it. Otherwise it tells them the first thing that is in the way.
bool CanMakeOrAlert(const Row& recipe) {
  if (!ConditionManager::CheckCondition(recipe)) {
    PlaySE("alert");
    Ui().OpenDialogue(Text(kRecipeLocked, ConditionManager::StringCondition(recipe)));
    return false;
  }
  if (!CanPayOrOfferStore(recipe["price_type"], recipe.Int("price"))) {
    PlaySE("alert");
    return false;
  }
  // Merged by piece on purpose. Checked place by place, a recipe that asks for 2 and 3 of one
  // piece would pass with a stock of 3, though it uses 5.
  const std::vector<RecipeMaterial> materials = MaterialsOf(recipe);
  for (const auto& [piece, needed] : materials) {
    if (!HasEnoughOrAlert(piece.ItemName, UnplacedCount(piece), needed)) return false;
  }
  // A recipe without materials runs through the loop unhindered, so it has to be refused here, or
  // it would be made for its price alone.
  if (materials.empty()) Ui().OpenDialogue("The recipe is wrong.");
  return !materials.empty();
}

}  // namespace

void Interface_Manager::OpenRoomRecipe() { Push("RoomRecipe"); }

void RoomRecipeCategorySlot::Init(const std::string& category,
                                  Callback<RoomRecipeCategorySlot&> onClick) {
  // A category that has no text is shown by its raw name.
  const std::string* label = Db().DB_TextByID.Find(category);
  // The node's name carries the category: UI_RoomRecipe reads it back to find the recipes of the
  // chosen tab.
  Owner().name = category;
  Find<Label>("menuName")->SetText(label ? *label : category);
  onClick_ = std::move(onClick);
  Owner().Require<Button>()->OnTap([this] { OnClick_Category(); });
}

void RoomRecipeCategorySlot::OnClick_Category() {
  PlaySE("touch");
  Call(onClick_, *this);
}

void RoomRecipeCategorySlot::Check(bool selected) { Find("imageCheck")->SetActive(selected); }

void RoomRecipeSlot::Init(const Row& recipe, Callback<Row> onOnClickCreate) {
  RecipeData_ = recipe;
  onOnClickCreate_ = std::move(onOnClickCreate);
  Owner().name = Format("Recipe{0}", recipe["id"]);
  OnTap(*this, "ButtonCreate", [this] { OnClick_Create(); });
  SetInfo();
}

// Works from the stored row alone, so Refresh can call it again after a creation to update counts
// and checks without rebuilding the list.
void RoomRecipeSlot::SetInfo() {
  const RoomItemInfo result = ResultOf(RecipeData_);
  ShowPieceSummary(Owner(), result);
  Find<Label>("Count")->SetText(OwnedText(UnplacedCount(result)));
  for (int place = 0; place < kMaterialPlaces; ++place) {
    const std::optional<RecipeMaterial> material = MaterialAt(RecipeData_, place);
    Node& slot = *Find(Format("recipeSlot{0}", place));
    slot.SetActive(material.has_value());
    if (!material) continue;
    ImageLoader::GetIcon(*slot.Find<Image>("recipeSprite"), material->piece.IconName);
    slot.Find<Label>("recipeCount")->SetText(Format("x{0}", material->needed));
    slot.Find("recipeCheck")->SetActive(HasMaterial(RecipeData_, material->piece));
  }
}

void RoomRecipeSlot::OnClick_Create() {
  PlaySE("touch");
  // The answer may name another recipe than this slot's, since the player can move on to a
  // material's recipe. The answered one is passed on.
  Ui().OpenRoomRecipeInfo(RecipeData_, Guard([this](bool yes, const Row& recipe) {
                            if (yes) Call(onOnClickCreate_, recipe);
                          }));
}

void UI_RoomRecipe::OnCreate() {
  CategoryContents_ = Find<ScrollView>("ScrollCategory")->Content();
  Contents_ = Find<ScrollView>("Scroll")->Content();
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  GameAdManager::Instance().ShowBanner();
}

void UI_RoomRecipe::Show() {
  // Clears the tabs of an earlier call, which would otherwise appear twice.
  CategoryContents_->DestroyChildren();
  std::set<std::string> categories;
  for (const Row& recipe : Tables().FindData(kRecipeTable)) {
    // insert reports false for a category already seen, so each gets one tab, in the order of its
    // first row in the table.
    if (!categories.insert(recipe["category"]).second) continue;
    const auto tab = Instantiate<RoomRecipeCategorySlot>("CategoryMenuSlot", *CategoryContents_);
    tab->Init(recipe["category"], [this](RoomRecipeCategorySlot& slot) { OnClick_Category(slot); });
    // The count is 1 only right after the first tab is made, so the window opens with that
    // category selected.
    if (categories.size() == 1) OnClick_Category(*tab);
  }
  Find("TextEmpty")->SetActive(categories.empty());
  ScaleIn();
}

void UI_RoomRecipe::OnClick_Category(RoomRecipeCategorySlot& slot) {
  for (const Ref<Node>& tab : CategoryContents_->Children()) {
    // Compares the nodes themselves, so selecting one tab also clears the check on the one before.
    tab->Require<RoomRecipeCategorySlot>()->Check(&*tab == &slot.Owner());
  }
  // Only the recipe slots are destroyed. The tabs stay, so `slot` can still be read below.
  Contents_->DestroyChildren();
  for (const Row& recipe : Tables().FindData(kRecipeTable, "category", slot.Owner().name)) {
    Instantiate<RoomRecipeSlot>("RoomRecipeSlot", *Contents_)
        ->Init(recipe, [this](const Row& chosen) { CreateSlot(chosen); });
  }
  // The list may still be scrolled down from the category before.
  Find<ScrollView>("Scroll")->ScrollToTop();
}

void UI_RoomRecipe::Refresh() {
  for (const Ref<Node>& slot : Contents_->Children()) slot->Require<RoomRecipeSlot>()->SetInfo();
}

void UI_RoomRecipe::CreateSlot(const Row& recipe) {
  LogInfo("Create Slot {}", recipe["id"]);
  if (!CanMakeOrAlert(recipe)) return;
  // One for each place, even where two name the same piece: the server counts them so.
  std::vector<RewardItem> used;
  for (const auto& [piece, needed] : MaterialPlacesOf(recipe)) {
    used.push_back({RewardTypes::FURNITURE, piece.Id, needed});
  }
  const RewardItem gained{RewardTypes::FURNITURE, ResultOf(recipe).Id, 1};
  // The callback keeps its own copy of the row, because it runs after this call has returned.
  Ajax_CombineItems::CombineInteriorToInterior(
      recipe["price_type"], recipe.Int("price"), std::move(used), gained,
      CoveredDeal(Guard([this, recipe] { OnCompleteCreateRoomitemRecipe(recipe); })));
}

void UI_RoomRecipe::OnCompleteCreateRoomitemRecipe(const Row& recipe) {
  ShowCreation(ResultOf(recipe), /*isRandom=*/false);
  Refresh();
  // The recipe may have used or produced the random creation's material, whose stock the shop
  // below is showing.
  UI_Carpenter::RefreshOpenShop();
}

void UI_RoomRecipe::DestoryUI() {
  // Takes down the banner that OnCreate put up.
  GameAdManager::Instance().RemoveBanner();
  Destroy();
}

}  // namespace plumtail
