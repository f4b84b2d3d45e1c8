/*
 * Runs the carpenter's shop window. ShowCarpenter fills in what the settings and the stock decide,
 * then loads his figure; OnBundleLoaded reveals the panel and starts the countdown to the present.
 * The countdown and the bubble on the home map wait on the same NextTime, so taking a present here
 * restarts both. A random creation goes from the question through a weighted draw and a server
 * deal to the crafting scene.
 */
#include "home/carpenter/ui_carpenter.h"

#include "base/numbers.h"
#include "collection/trip/video_offer.h"
#include "core/data/tables.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/carpenter/carpenter_manager.h"
#include "home/carpenter/carpenter_offers.h"
#include "home/items/item_deals.h"
#include "home/room/image_loader.h"
#include "net/calls/ajax_combine_items.h"
#include "social/merchant/ui_lesser_shop.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/views/shopkeeper.h"

namespace plumtail {
namespace {

constexpr SettingId kFigureName{"carpenter_spine"};
constexpr SettingId kFigureSkin{"carpenter_skin"};
constexpr SettingId kShowsChances{"carpenter_random_info"};

constexpr TextId kRandomQuestion{"246"};

}  // namespace

void Interface_Manager::OpenCarpenter() { Push<UI_Carpenter>("CarpenterPanel")->ShowCarpenter(); }

void UI_Carpenter::OnCreate() {
  figure_ = Find<SkeletonView>("Figure");
  OnTap(*this, "ButtonGetItem", [this] { OnClick_GetItem(); });
  OnTap(*this, "ButtonRandomCreate", [this] { OnClick_RandomCreate(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });

  const auto link = [this](std::string_view button, Callback<> open) {
    // The tap handler keeps its own copy of `open`, because the parameter is gone once `link`
    // returns.
    OnTap(*this, button, [open] {
      PlaySE("touch");
      open();
    });
  };
  link("randomInfoButton", [] { Ui().OpenRoomRandomRecipe(); });
  link("ButtonRecipes", [] { Ui().OpenRoomRecipe(); });
  link("ButtonDecomposition", [] { Ui().OpenItemInventory(/*isOnlyDecomposite=*/true); });
  link("ButtonMaterials", [] { Ui().OpenStore(Enums::StoreType::material); });
}

void UI_Carpenter::ShowCarpenter() {
  const CarpenterPresent present;
  for (const char* icon : {"itemIcon", "itemIcon2"}) {
    ImageLoader::GetIcon(*Find<Image>(icon), present.piece.IconName);
  }
  Find<Label>("itemCount")->SetText(present.CountText());
  Find("randomInfoButton")->SetActive(SettingBool(kShowsChances));
  // The panel stays hidden until OnBundleLoaded, so the shop does not appear before the loading of
  // his figure has ended.
  Find("mainPanel")->SetActive(false);
  UpdateRandomRecipeItemInfo();

  LoadShopkeeper(*figure_, kFigureName, kFigureSkin, [this] { OnBundleLoaded(); });
}

void UI_Carpenter::OnBundleLoaded() {
  PlaySE("lesser_bell");
  UpdateCarpenterShopUI();
  ScaleIn();
  // The countdown waits for the loading callback because its first step plays an animation on the
  // figure.
  CountDownToPresent();
}

// The crafting scene gives this skeleton to a view of its own, and so shows him without loading
// him again.
const SkeletonPtr& UI_Carpenter::Figure() const { return figure_->GetSkeleton(); }

void UI_Carpenter::UpdateCarpenterShopUI() { Find("mainPanel")->SetActive(true); }

void UI_Carpenter::UpdateRandomRecipeItemInfo() { RandomRecipe().ShowStock(Owner()); }

// Does nothing when no shop is in the scene, so callers need not know whether one is open.
void UI_Carpenter::RefreshOpenShop() {
  if (const auto shop = FindInScene<UI_Carpenter>()) shop->UpdateRandomRecipeItemInfo();
}

Routine UI_Carpenter::CountDownToPresent() {
  ShowPresentReady(false);
  // The test comes before the first pause, so a present that is already due shows without delay.
  // Otherwise the text is rewritten once a second: with 3725 seconds left it reads 01:02:05.
  while (!CarpenterPresent::IsDue()) {
    const TimeSpan left = MainSystem::Instance().CarpenterShopData.NextTime - Now();
    Find<Label>("itemCooltime")
        ->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
    co_await Seconds(1);
  }
  ShowPresentReady(true);
}

void UI_Carpenter::ShowPresentReady(bool ready) {
  Find("getItemPanel")->SetActive(ready);
  Find("talkPanel")->SetActive(!ready);
  figure_->Play(ready ? "curious" : "normal");
}

void UI_Carpenter::OnClick_GetItem() {
  CarpenterPresent().Take(Guard([this] {
    // Take has already moved NextTime on when this runs, so the countdown starts with the new
    // wait.
    CountDownToPresent();
    // The settings may name the same piece as present and as material, so the stock is counted
    // again.
    UpdateRandomRecipeItemInfo();
    // The map keeps a wait of its own. Without this restart its bubble would go on offering the
    // present that was just taken.
    if (const auto on_map = FindInScene<Carpenter_Manager>()) on_map->RestartCarpenterPresent();
  }));
}

void UI_Carpenter::OnClick_RandomCreate() {
  const RandomRecipe recipe;
  if (!recipe.HasMaterialOrAlert()) return;
  PlaySE("touch");
  Ui().OpenConfirm(Text(kRandomQuestion, recipe.material.ItemName, recipe.count),
                   Guard([this](bool yes) {
                     if (yes) RandomCreateRoomItemStart();
                   }));
}

void UI_Carpenter::RandomCreateRoomItemStart() {
  const Rows rewards = Tables().FindData("room_random_reward");
  // Without a weight to draw by, this ends with an alert before a piece is chosen or the server is
  // asked.
  if (!HasWeight(rewards)) return ShowAlert();
  // The draw comes before the request, so the piece named to the server as the gain is the one
  // that the crafting scene shows afterwards.
  const RoomItemInfo piece(RoomItemType::ITEM,
                           ParseInt(MainSystem::Get_ProbValue(rewards, "room_item_id")));
  const RandomRecipe recipe;
  // The first two arguments are the price type and the price. A random creation costs material
  // alone, hence "none" and 0.
  Ajax_CombineItems::CombineInteriorToInterior(
      "none", 0, {{RewardTypes::FURNITURE, recipe.material.Id, recipe.count}},
      {RewardTypes::FURNITURE, piece.Id, 1},
      CoveredDeal(Guard([this, piece] { OnRandomCreated(piece); })));
}

void UI_Carpenter::OnRandomCreated(const RoomItemInfo& piece) {
  // He steps over into the crafting scene until it closes.
  figure_->SetActive(false);
  UpdateRandomRecipeItemInfo();
  ShowCreation(piece, /*isRandom=*/true, Guard([this] { figure_->SetActive(true); }));
}

void UI_Carpenter::UpdateItemSlot(const Node& slot, SpritePtr itemIcon, SpritePtr priceIcon,
                                  const std::string& priceValue, bool buy,
                                  std::optional<int> haveItemID) {
  // The price "ads" is replaced by the video button's text; other prices are shown as they come.
  UI_Lesser_Shop::UpdateItemSlot(slot, std::move(itemIcon), std::move(priceIcon),
                                 priceValue == "ads" ? VideoButtonText() : priceValue, buy,
                                 haveItemID);
}

void UI_Carpenter::DestoryUI() {
  Destroy();
  Call(resultHandler);
}

}  // namespace plumtail
