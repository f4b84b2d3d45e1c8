/*
 * Carries out trade-ins with the server and supplies the steps that such deals share. A
 * CoveredDeal raises the loading cover when it is built and lowers it when it is called, so it is
 * built along with the request that will call it. Both trade-in functions work out what is given
 * and gained, then pass TradeFor's deal on as the handler.
 */
#include "home/items/item_deals.h"

#include "core/data/lookups.h"
#include "core/sound/sound_system.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_combine_items.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kNotEnough{"249"};
constexpr TextId kTraded{"252"};

CoveredDeal TradeFor(const RewardItem& gained, Callback<> traded) {
  return CoveredDeal([gained, traded = std::move(traded)] {
    PlaySE("get_item");
    Call(traded);
    const RoomItemInfo piece(RoomItemType::ITEM, gained.ItemId);
    Ui().OpenResultItem(Text(kTraded, piece.ItemName, gained.ItemCount), piece);
  });
}

}  // namespace

CoveredDeal::CoveredDeal(Callback<> accepted) : accepted_(std::move(accepted)) {
  // Only this constructor raises the cover. Copying a deal into a handler does not raise it again.
  Ui().ShowLoading(true);
}

void CoveredDeal::End(bool ok) const {
  // The cover goes down before the outcome is looked at, so a refusal does not leave it up.
  Ui().ShowLoading(false);
  if (!ok) return ShowAlert();
  UI_Main_Top::Refresh();
  Call(accepted_);
}

bool HasEnoughOrAlert(std::string_view name, int owned, int needed) {
  if (owned >= needed) return true;
  PlaySE("alert");
  Ui().OpenDialogue(Text(kNotEnough, name, needed));
  return false;
}

void DecomposeItem(int itemID, Callback<> traded) {
  // Neither the balance nor the owned count is checked here. UI_Item_Trade checks both before it
  // answers true.
  const Row& item = Db().DB_ItemByID[itemID];
  const UserItem used{itemID, item.Int("trade_count")};
  const RewardItem gained{RewardTypes::FURNITURE, item.Int("trade_roomitem_id"),
                          item.Int("trade_roomitem_count")};
  const int price = item.Int("trade_price");
  Ajax_CombineItems::CombineItemToInterior(item["trade_price_type"], price, {used}, gained,
                                           TradeFor(gained, std::move(traded)));
}

void DecomposeRoomItem(const RoomItemInfo& info, Callback<> traded) {
  const RewardItem used{RewardTypeOf(info.ItemType), info.Id, info.TradeCount};
  const RewardItem gained{RewardTypes::FURNITURE, info.TradeItemID, info.TradeItemCount};
  Ajax_CombineItems::CombineInteriorToInterior(info.TradePriceType, info.TradePrice, {used}, gained,
                                               TradeFor(gained, std::move(traded)));
}

}  // namespace plumtail
