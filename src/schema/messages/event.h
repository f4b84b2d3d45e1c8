#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "schema/id_bitset.h"
#include "schema/packet.h"
#include "schema/records.h"

// One-time rewards: story events and collection rewards.
namespace plumtail {

// Asks which story events have been seen.
struct UserEventListResponse final : IToClientPacketBase {
  std::vector<BitGroupListRow> UserEventList;

  LinearDataStorageWithEnable GetUserEventList() {
    return BitGroupListRow::ToLinearDataStorageWithEnable("EVENT", UserEventList, kIdsPerChunk);
  }

  static void Fields(auto& self, auto& field) { field(2, self.UserEventList); }
};

struct UserEventListRequest final : IToServerPacketUser {
  using Response = UserEventListResponse;
  static constexpr std::string_view PageName = "UserEventList.aspx";
};

// Marks an event as seen and claims its reward.
struct UserEventOpenResponse final : IToClientPacketBase {};

struct UserEventOpenRequest final : IToServerPacketUser {
  using Response = UserEventOpenResponse;
  static constexpr std::string_view PageName = "UserEventOpen.aspx";

  int32_t OpenEventId = 0;
  std::vector<RewardItem> RewardItemList;

  static void Fields(auto& self, auto& field) {
    field(4, self.OpenEventId);
    field(5, self.RewardItemList);
  }
};

// Asks whether one event has been seen.
struct UserEventCheckResponse final : IToClientPacketBase {
  bool IsOpen = false;

  static void Fields(auto& self, auto& field) { field(2, self.IsOpen); }
};

struct UserEventCheckRequest final : IToServerPacketUser {
  using Response = UserEventCheckResponse;
  static constexpr std::string_view PageName = "UserEventCheck.aspx";

  int32_t EventId = 0;

  static void Fields(auto& self, auto& field) { field(4, self.EventId); }
};

// Asks which collection rewards are claimed.
struct UserCollectionListResponse final : IToClientPacketBase {
  std::vector<BitGroupListRow> UserCollectionList;

  LinearDataStorageWithEnable GetUserCollectionList() {
    return BitGroupListRow::ToLinearDataStorageWithEnable("COLLECTION", UserCollectionList,
                                                          kIdsPerChunk);
  }

  static void Fields(auto& self, auto& field) { field(2, self.UserCollectionList); }
};

struct UserCollectionListRequest final : IToServerPacketUser {
  using Response = UserCollectionListResponse;
  static constexpr std::string_view PageName = "UserCollectionList.aspx";
};

// Claims a collection reward.
struct UserCollectionOpenResponse final : IToClientPacketBase {};

struct UserCollectionOpenRequest final : IToServerPacketUser {
  using Response = UserCollectionOpenResponse;
  static constexpr std::string_view PageName = "UserCollectionOpen.aspx";

  int32_t OpenCollectionId = 0;
  std::optional<plumtail::RewardItem> RewardItem;

  static void Fields(auto& self, auto& field) {
    field(4, self.OpenCollectionId);
    field(5, self.RewardItem);
  }
};

// Asks whether one collection reward is claimed.
struct UserCollectionCheckResponse final : IToClientPacketBase {
  bool IsOpen = false;

  static void Fields(auto& self, auto& field) { field(2, self.IsOpen); }
};

struct UserCollectionCheckRequest final : IToServerPacketUser {
  using Response = UserCollectionCheckResponse;
  static constexpr std::string_view PageName = "UserCollectionCheck.aspx";

  int32_t CollectionId = 0;

  static void Fields(auto& self, auto& field) { field(4, self.CollectionId); }
};

}  // namespace plumtail
