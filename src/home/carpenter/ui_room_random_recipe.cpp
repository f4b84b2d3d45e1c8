/*
 * Lists the rows of "room_random_reward", one slot for each, with the piece and its chance. The
 * window needs nothing from its opener, so OnCreate builds the whole list. The ad banner goes up
 * in OnCreate and comes down in DestoryUI.
 */
#include "home/carpenter/ui_room_random_recipe.h"

#include "core/data/tables.h"
#include "core/player/room_item.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/room/image_loader.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenRoomRandomRecipe() { Push("RoomRandomRecipe"); }

void UI_RoomRandomRecipeSlot::InitSlot(int itemID, const std::string& prob) {
  const RoomItemInfo piece(RoomItemType::ITEM, itemID);
  Owner().name = std::to_string(itemID);
  ImageLoader::GetIcon(*Find<Image>("itemIcon"), piece.IconName);
  Find<Label>("itemText")->SetText(piece.ItemName);
  // The chance is shown just as the table spells it, with no rounding or percent sign added here.
  Find<Label>("prob")->SetText(prob);
  Find("ChanceTag")->SetActive(prob != "-");
}

void UI_RoomRandomRecipe::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  GameAdManager::Instance().ShowBanner();
  const Rows rewards = Tables().FindData("room_random_reward");
  for (const Row& reward : rewards) {
    Instantiate<UI_RoomRandomRecipeSlot>("RoomRandomRecipeSlot",
                                         Find<ScrollView>("ContentListPanel")->Content())
        ->InitSlot(reward.Int("room_item_id"), reward["persent"]);
  }
  Find("TextEmpty")->SetActive(rewards.empty());
  ScaleIn();
}

void UI_RoomRandomRecipe::DestoryUI() {
  // Matches ShowBanner in OnCreate; without it the banner would outlive the window.
  GameAdManager::Instance().RemoveBanner();
  Destroy();
}

}  // namespace plumtail
