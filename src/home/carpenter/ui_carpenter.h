#pragma once

#include <optional>
#include <string>

#include "engine/assets/bundle.h"
#include "ui/window.h"

namespace plumtail {

class SkeletonView;
struct RoomItemInfo;

// The carpenter's shop: his present, the random creation, and the ways to the recipes, to trading
// items in and to buying materials.
class UI_Carpenter final : public Window {
 public:
  // Runs when the shop closes.
  Callback<> resultHandler;

  void ShowCarpenter();
  // Rewrites how much material the player has.
  void UpdateRandomRecipeItemInfo();
  // The same, for a window above the shop that may have changed the stock.
  static void RefreshOpenShop();
  // Builds a random piece without asking first.
  void RandomCreateRoomItemStart();
  void OnCompleteResultItem() { UpdateCarpenterShopUI(); }

  // Empty while his bundle is loading, and when it could not be loaded.
  const SkeletonPtr& Figure() const;

  // Fills an offer's slot. The price "ads" stands for a video.
  static void UpdateItemSlot(const Node& slot, SpritePtr itemIcon, SpritePtr priceIcon,
                             const std::string& priceValue, bool buy,
                             std::optional<int> haveItemID = {});

  void OnClick_GetItem();
  void OnClick_RandomCreate();
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void OnBundleLoaded();
  void OnRandomCreated(const RoomItemInfo& piece);
  void UpdateCarpenterShopUI();
  void ShowPresentReady(bool ready);
  Routine CountDownToPresent();

  Ref<SkeletonView> figure_;
};

}  // namespace plumtail
