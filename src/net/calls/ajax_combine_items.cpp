/*
 * Trades consumable and room items for one another, in four combinations, with an optional payment
 * in stars or hearts. Each public method only builds its own request type; Trade then adds the
 * payment, logs the request, sends it and, on acceptance, applies the gains, the costs and the
 * payment to the player's state. The overloads of LogField, Gain and Spend let that one template
 * serve both kinds of item.
 */
#include "net/calls/ajax_combine_items.h"

#include <array>

#include "base/log.h"
#include "core/player/room_item_inventory.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/trade.h"

namespace plumtail {
namespace {

// NameAmong uses an enumerator's number as the index into these tables, so the entries must stay
// in the order of the enum's values.
constexpr std::array kTradeTypeNames{"NONE", "STAR", "HEART"};
constexpr std::array kRewardTypeNames{"NONE",     "STAR",      "HEART", "CONSUMABLE_ITEM", "FILM",
                                      "POST_ADD", "WALLPAPER", "AREA",  "FURNITURE"};

// A negative value becomes a huge size_t and so fails the bounds check like any number past the
// end. With three names, 1 gives the second name, while 3 and -1 give "3" and "-1".
std::string NameAmong(const auto& names, auto value) {
  const auto number = static_cast<size_t>(value);
  return number < names.size() ? names[number] : std::to_string(static_cast<int32_t>(value));
}

void LogField(std::string_view field, const UserItem& item) {
  LogInfo("request.{} : {}, {}", field, item.Id, item.Count);
}

void LogField(std::string_view field, const RewardItem& item) {
  LogInfo("request.{} : {}, {}, {}", field, NameAmong(kRewardTypeNames, item.RewardType),
          item.ItemId, item.ItemCount);
}

// An empty list logs only its count, 0; otherwise each element follows under the same field name.
template <typename Item>
void LogField(std::string_view field, const std::vector<Item>& items) {
  LogInfo("request.{}.Count : {}", field, items.size());
  for (const Item& item : items) LogField(field, item);
}

void Gain(const UserItem& item) { AdjustItem(item.Id, item.Count); }

void Gain(const std::vector<UserItem>& items) {
  for (const UserItem& item : items) Gain(item);
}

// When RoomItemTypeOf yields no room item type, nothing is credited; Spend for a RewardItem skips
// such an item in the same way.
void Gain(const RewardItem& item) {
  if (RoomItemTypeOf(item.RewardType)) Credit(item);
}

void Spend(const UserItem& item) { AdjustItem(item.Id, -item.Count); }

void Spend(const RewardItem& item) {
  if (const auto type = RoomItemTypeOf(item.RewardType)) {
    RoomItemInventory::RemoveItemFromInventory(*type, item.ItemId, item.ItemCount);
  }
}

// Returns a reference, so Trade can both read the balance and subtract from it. Whatever is not
// STAR falls to hearts.
int32_t& BalanceOf(TradeTypes currency) {
  return currency == TradeTypes::STAR ? State().User.Cash : State().User.Heart;
}

// The used and acquired items are passed beside the request because its field names differ from
// trade to trade.
template <typename Request, typename Used, typename Acquired>
void Trade(Request request, std::string_view currency, int price, const std::vector<Used>& used,
           const Acquired& acquired, Ajax_CombineItems::Handler<Acquired> done) {
  // With "cash", a price of 50 and a balance of 120, the request says STAR, HaveMoney 120 and
  // UseMoney 50. With an unknown word the price is ignored and the three fields keep their
  // defaults.
  if (currency == kHeartWord || currency == kStarWord) {
    request.TradeType = currency == kStarWord ? TradeTypes::STAR : TradeTypes::HEART;
    request.HaveMoney = BalanceOf(request.TradeType);
    request.UseMoney = price;
  }
  LogInfo("request.TradeType : {}", NameAmong(kTradeTypeNames, request.TradeType));
  LogInfo("request.UseMoney : {}", request.UseMoney);
  LogField(std::same_as<Used, RewardItem> ? "UseInteriorItemList" : "UseItemList", used);
  LogField(std::same_as<Acquired, RewardItem> ? "AcquireInteriorItem" : "AcquireItem", acquired);

  Send(request, WithValue(done, acquired), [=] {
    // Gaining first keeps an item that is on both sides in its place in the inventory.
    Gain(acquired);
    for (const Used& item : used) Spend(item);
    // Subtracts from the balance at the time of the answer, not from HaveMoney: if 120 has grown
    // to 150 meanwhile, a price of 50 leaves 100. A free trade also passes here, so it relies on
    // UseMoney being 0 by default.
    BalanceOf(request.TradeType) -= request.UseMoney;
  });
}

}  // namespace

void Ajax_CombineItems::CombineItemToItem(std::string_view currencyType, int useCurrency,
                                          std::vector<UserItem> useItemList, UserItem getItem,
                                          Handler<UserItem> resultHandler) {
  Trade(UserTradeItemToItemRequest{.UseItemList = useItemList, .AcquireItem = getItem},
        currencyType, useCurrency, useItemList, getItem, resultHandler);
}

void Ajax_CombineItems::CombineItemToInterior(std::string_view currencyType, int useCurrency,
                                              std::vector<UserItem> useItemList, RewardItem getItem,
                                              Handler<RewardItem> resultHandler) {
  Trade(UserTradeItemToInteriorItemRequest{.UseItemList = useItemList,
                                           .AcquireInteriorItem = getItem},
        currencyType, useCurrency, useItemList, getItem, resultHandler);
}

void Ajax_CombineItems::CombineInteriorToInterior(std::string_view currencyType, int useCurrency,
                                                  std::vector<RewardItem> useItemList,
                                                  RewardItem getItem,
                                                  Handler<RewardItem> resultHandler) {
  Trade(UserTradeInteriorItemToInteriorItemRequest{.UseInteriorItemList = useItemList,
                                                   .AcquireInteriorItem = getItem},
        currencyType, useCurrency, useItemList, getItem, resultHandler);
}

// Here the acquired side is a list, so Trade picks the vector overloads of LogField and Gain, and
// the handler gets the whole list.
void Ajax_CombineItems::CombineInteriorToItem(std::string_view currencyType, int useCurrency,
                                              std::vector<RewardItem> useItemList,
                                              std::vector<UserItem> getItem,
                                              Handler<std::vector<UserItem>> resultHandler) {
  Trade(UserTradeInteriorItemToItemRequest{.UseInteriorItemList = useItemList,
                                           .AcquireItem = getItem},
        currencyType, useCurrency, useItemList, getItem, resultHandler);
}

}  // namespace plumtail
