/*
 * Checks the price, handles the server's answer and shows the goods for any purchase with hearts
 * or stars.
 */
#include "social/store/purchase_steps.h"

#include "core/sound/sound_system.h"
#include "home/hud/ui_main_top.h"
#include "ui/behind_cover.h"
#include "ui/prompts.h"
#include "ui/views/reward_look.h"

namespace plumtail {

bool CheckItemPrice(std::string_view priceType, int price) {
  // Any other currency is refused at once, without an offer of the store.
  return (priceType == "heart" || priceType == "cash") && CanPayOrOfferStore(priceType, price);
}

Callback<bool> PurchaseHandler(Callback<> bought) {
  return BehindCover([bought = std::move(bought)](bool ok) {
    if (!ok) return RestartClient();
    UI_Main_Top::Refresh();
    bought();
  });
}

void ShowPurchase(const RewardItem& goods, Callback<> closed) {
  constexpr TextId kBought{"6"};
  // Goods without a look make value() throw, so callers must pass an item that the tables know.
  const RewardLook look = RewardLook::Of(goods.RewardType, goods.ItemId).value();
  PlaySE("get_item");
  OpenResult(Text(kBought, Format("{0} x{1}", look.name, goods.ItemCount)), look,
             std::move(closed));
}

}  // namespace plumtail
