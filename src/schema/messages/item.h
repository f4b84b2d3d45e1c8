#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "schema/packet.h"
#include "schema/records.h"

// Consumable items.
namespace plumtail {

// Asks for the counts of the consumable items.
struct UserItemInventoryRequest final : IToServerPacketUser {
  using Response = struct UserItemInventoryResponse;
  static constexpr std::string_view PageName = "UserItemInventory.aspx";
};

struct UserItemInventoryResponse final : IToClientPacketBase {
  std::vector<int32_t> UserInventoryList;  // Position k holds the count of item k + 1.

  static void Fields(auto& self, auto& field) { field(2, self.UserInventoryList); }
};

// Adds consumable items.
struct UserItemAcquireRequest final : IToServerPacketUser {
  using Response = struct UserItemAcquireResponse;
  static constexpr std::string_view PageName = "UserItemAcquire.aspx";

  std::optional<DictionaryWrapper> ItemAcquireList;

  static void Fields(auto& self, auto& field) { field(4, self.ItemAcquireList); }
};

struct UserItemAcquireResponse final : IToClientPacketBase {
  std::optional<DictionaryWrapper> ItemAcquireList;
  std::optional<DictionaryWrapper> ItemChangedList;

  static void Fields(auto& self, auto& field) {
    field(2, self.ItemAcquireList);
    field(3, self.ItemChangedList);
  }
};

// Adds items of any kind, such as the carpenter's finished furniture.
struct UserItemWithTypeAcquireRequest final : IToServerPacketUser {
  using Response = struct UserItemWithTypeAcquireResponse;
  static constexpr std::string_view PageName = "UserItemWithTypeAcquire.aspx";

  std::vector<RewardItem> RewardItemList;

  static void Fields(auto& self, auto& field) { field(4, self.RewardItemList); }
};

struct UserItemWithTypeAcquireResponse final : IToClientPacketBase {};

// Sells a number of one consumable item for hearts.
struct UserItemSellRequest final : IToServerPacketUser {
  using Response = struct UserItemSellResponse;
  static constexpr std::string_view PageName = "UserItemSell.aspx";

  std::optional<plumtail::UserItem> UserItem;
  int32_t AcquireHeart = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.UserItem);
    field(5, self.AcquireHeart);
  }
};

struct UserItemSellResponse final : IToClientPacketBase {};

}  // namespace plumtail
