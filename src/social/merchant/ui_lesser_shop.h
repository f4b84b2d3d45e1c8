#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "schema/enums.h"
#include "ui/window.h"

namespace plumtail {

// The wandering merchant's shop: a box for hearts, a box for a video, and the three items that he
// picked for this visit. Each is sold once a visit.
class UI_Lesser_Shop final : public Window {
 public:
  void ShowLesserShop(Callback<> closed);

  static void UpdateItemSlot(const Node& slot, SpritePtr itemIcon, SpritePtr priceIcon,
                             const std::string& price, bool bought,
                             std::optional<int> haveItemID = {});

  // "random", "ads", "item2" or "item3"; anything else is the first pick.
  void OnClick_BuyItem(std::string_view type);
  // "Finished" earns the video box; "Skipped" and "Failed" change nothing.
  void ResultShowADsResult(std::string_view result);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void SpineAssetLoaded();
  void UpdateLesserShopUI();
  void ShowBoxes();
  void ShowPick(int index);
  Routine CountDown();

  void OfferRandomBox();
  void OfferVideoBox();
  void OfferPick(int index);
  // Runs the purchase after a moment behind the cover.
  void Prepare(Callback<> purchase);
  void Confirm(const std::string& question, Callback<> purchase);

  void OnCompleteRandomItemBuy();
  void OnCompleteAdsItemBuy();
  void BuyPick(int itemIndex);
  // `bought` is the offer's flag in the saved record.
  void Buy(LesserShopBuyTypes type, int price, int itemID, bool& bought);
  void OnCompleteResultItem() { UpdateLesserShopUI(); }

  Callback<> resultHandler_;
  int randomPrice_ = 0;
};

}  // namespace plumtail
