/*
 * Moves items in and out of the player's stocks: plain items in player.items, room items in the
 * stock that RoomStock picks by reward type. The four trades follow one pattern, PayFor, then
 * HandOver, then the goods received, and differ only in which kind is given and which is received.
 */
#include "schema/messages/item.h"
#include "schema/messages/trade.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

void ListItems(Visit& visit, const UserItemInventoryRequest&, UserItemInventoryResponse& response) {
  const Stock& items = visit.player.items;
  // The list is dense and its position stands for the id, so items not held need a zero. With a
  // highest id of 3 and five of item 2 it reads 0, 5, 0.
  for (int32_t id = 1; id <= visit.content.highest_item; ++id) {
    response.UserInventoryList.push_back(items.contains(id) ? items.at(id) : 0);
  }
}

void AcquireItems(Visit& visit, const UserItemAcquireRequest& request,
                  UserItemAcquireResponse& response) {
  Require(request.ItemAcquireList.has_value());
  // Created even if nothing is acquired, so the client gets an empty list rather than none.
  Stock& totals = response.ItemChangedList.emplace().Dictionary;
  for (const auto& [id, count] : request.ItemAcquireList->Dictionary) {
    visit.GrantItem({id, count});
    // This is the holding after the grant, while ItemAcquireList echoes the amounts: 3 held and 2
    // acquired gives 5 here. A count of zero may leave no entry in the stock, and at() would then
    // throw.
    if (count > 0) totals[id] = visit.player.items.at(id);
  }
  response.ItemAcquireList = request.ItemAcquireList;
}

void AcquireRewards(Visit& visit, const UserItemWithTypeAcquireRequest& request,
                    UserItemWithTypeAcquireResponse&) {
  visit.Grant(request.RewardItemList);
}

void SellItem(Visit& visit, const UserItemSellRequest& request, UserItemSellResponse&) {
  Require(request.UserItem.has_value());
  Spend(visit.player.items, request.UserItem->Id, request.UserItem->Count);
  Add(visit.player.hearts, request.AcquireHeart);
}

void HandOver(Player& player, const std::vector<UserItem>& items) {
  for (const UserItem& item : items) Spend(player.items, item.Id, item.Count);
}

// The list type picks the overload. Room items may come from different stocks within one list, so
// the stock is looked up for each item.
void HandOver(Player& player, const std::vector<RewardItem>& items) {
  for (const RewardItem& item : items) {
    Spend(RoomStock(player, item.RewardType), item.ItemId, item.ItemCount);
  }
}

void ReceiveRoomItem(Player& player, const RewardItem& item) {
  Add(RoomStock(player, item.RewardType), item.ItemId, item.ItemCount);
}

// A template, because the trade requests share only their field names. A trade of type NONE must
// name a price of 0: with 5 it is refused, as is an unknown type.
template <typename Trade>
void PayFor(Player& player, const Trade& trade) {
  switch (trade.TradeType) {
    case TradeTypes::STAR:
      return Spend(player.stars, trade.UseMoney);
    case TradeTypes::HEART:
      return Spend(player.hearts, trade.UseMoney);
    default:
      return Require(trade.TradeType == TradeTypes::NONE && trade.UseMoney == 0);
  }
}

void TradeItemsForItem(Visit& visit, const UserTradeItemToItemRequest& request,
                       UserTradeItemToItemResponse&) {
  // Payment and goods leave before anything arrives, so what is received cannot help to pay:
  // giving two of an item for three of the same needs two at the start.
  PayFor(visit.player, request);
  HandOver(visit.player, request.UseItemList);
  visit.GrantItem(request.AcquireItem);
}

void TradeItemsForRoomItem(Visit& visit, const UserTradeItemToInteriorItemRequest& request,
                           UserTradeItemToInteriorItemResponse&) {
  PayFor(visit.player, request);
  HandOver(visit.player, request.UseItemList);
  ReceiveRoomItem(visit.player, request.AcquireInteriorItem);
}

void TradeRoomItemsForItems(Visit& visit, const UserTradeInteriorItemToItemRequest& request,
                            UserTradeInteriorItemToItemResponse&) {
  PayFor(visit.player, request);
  HandOver(visit.player, request.UseInteriorItemList);
  for (const UserItem& item : request.AcquireItem) visit.GrantItem(item);
}

void TradeRoomItemsForRoomItem(Visit& visit,
                               const UserTradeInteriorItemToInteriorItemRequest& request,
                               UserTradeInteriorItemToInteriorItemResponse&) {
  PayFor(visit.player, request);
  HandOver(visit.player, request.UseInteriorItemList);
  ReceiveRoomItem(visit.player, request.AcquireInteriorItem);
}

}  // namespace

void ServeItemPages(PageTable& pages) {
  pages.Serve(ListItems, AcquireItems, AcquireRewards, SellItem, TradeItemsForItem,
              TradeItemsForRoomItem, TradeRoomItemsForItems, TradeRoomItemsForRoomItem);
}

}  // namespace plumtail::server
