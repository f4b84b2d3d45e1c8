#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "schema/enums.h"
#include "schema/packet.h"
#include "schema/records.h"

// Items given, with a price on top, for other items.
namespace plumtail {

// Trades consumable items for another.
struct UserTradeItemToItemRequest final : IToServerPacketUser {
  using Response = struct UserTradeItemToItemResponse;
  static constexpr std::string_view PageName = "UserTradeItemToItem.aspx";

  std::vector<UserItem> UseItemList;
  UserItem AcquireItem;
  TradeTypes TradeType = TradeTypes::NONE;
  int32_t HaveMoney = 0;
  int32_t UseMoney = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.UseItemList);
    field(5, self.AcquireItem);
    field(6, self.TradeType);
    field(7, self.HaveMoney);
    field(8, self.UseMoney);
  }
};

struct UserTradeItemToItemResponse final : IToClientPacketBase {};

// Trades consumable items for a room item.
struct UserTradeItemToInteriorItemRequest final : IToServerPacketUser {
  using Response = struct UserTradeItemToInteriorItemResponse;
  static constexpr std::string_view PageName = "UserTradeItemToInteriorItem.aspx";

  std::vector<UserItem> UseItemList;
  RewardItem AcquireInteriorItem;
  TradeTypes TradeType = TradeTypes::NONE;
  int32_t HaveMoney = 0;
  int32_t UseMoney = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.UseItemList);
    field(5, self.AcquireInteriorItem);
    field(6, self.TradeType);
    field(7, self.HaveMoney);
    field(8, self.UseMoney);
  }
};

struct UserTradeItemToInteriorItemResponse final : IToClientPacketBase {};

// Trades room items for consumable items.
struct UserTradeInteriorItemToItemRequest final : IToServerPacketUser {
  using Response = struct UserTradeInteriorItemToItemResponse;
  static constexpr std::string_view PageName = "UserTradeInteriorItemToItem.aspx";

  std::vector<RewardItem> UseInteriorItemList;
  std::vector<UserItem> AcquireItem;
  TradeTypes TradeType = TradeTypes::NONE;
  int32_t HaveMoney = 0;
  int32_t UseMoney = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.UseInteriorItemList);
    field(5, self.AcquireItem);
    field(6, self.TradeType);
    field(7, self.HaveMoney);
    field(8, self.UseMoney);
  }
};

struct UserTradeInteriorItemToItemResponse final : IToClientPacketBase {};

// Trades room items for another.
struct UserTradeInteriorItemToInteriorItemRequest final : IToServerPacketUser {
  using Response = struct UserTradeInteriorItemToInteriorItemResponse;
  static constexpr std::string_view PageName = "UserTradeInteriorItemToInteriorItem.aspx";

  std::vector<RewardItem> UseInteriorItemList;
  RewardItem AcquireInteriorItem;
  TradeTypes TradeType = TradeTypes::NONE;
  int32_t HaveMoney = 0;
  int32_t UseMoney = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.UseInteriorItemList);
    field(5, self.AcquireInteriorItem);
    field(6, self.TradeType);
    field(7, self.HaveMoney);
    field(8, self.UseMoney);
  }
};

struct UserTradeInteriorItemToInteriorItemResponse final : IToClientPacketBase {};

}  // namespace plumtail
