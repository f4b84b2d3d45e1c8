/*
 * Defines the messages that list, claim and check one-time rewards, in two parallel sets: story
 * events and collection rewards. A list answer arrives as rows of grouped bits, and its getter
 * turns them into a storage object for lookups. A claim sends one id with what it grants, and a
 * check asks about a single id without fetching the list. The two sets use the same numbers for
 * matching members, but their ids travel to different pages and are not interchangeable.
 */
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
struct UserEventListRequest final : IToServerPacketUser {
  using Response = struct UserEventListResponse;
  static constexpr std::string_view PageName = "UserEventList.aspx";
};

struct UserEventListResponse final : IToClientPacketBase {
  // The rows as received. They hold ids in groups, so a row's position in the vector is not an
  // event id; go through GetUserEventList for lookups.
  std::vector<BitGroupListRow> UserEventList;

  // Converts the rows anew on each call and keeps no copy in the packet, so a caller with many
  // lookups does better to hold on to the result. It is not const, so it needs a mutable response.
  LinearDataStorageWithEnable GetUserEventList() {
    return BitGroupListRow::ToLinearDataStorageWithEnable("EVENT", UserEventList, kIdsPerChunk);
  }

  static void Fields(auto& self, auto& field) { field(2, self.UserEventList); }
};

// Marks an event as seen and claims its reward.
struct UserEventOpenRequest final : IToServerPacketUser {
  using Response = struct UserEventOpenResponse;
  static constexpr std::string_view PageName = "UserEventOpen.aspx";

  int32_t OpenEventId = 0;
  // A vector, so one event can grant several items or, when it is empty, none. A collection claim
  // has room for one item at most.
  std::vector<RewardItem> RewardItemList;

  static void Fields(auto& self, auto& field) {
    field(4, self.OpenEventId);
    field(5, self.RewardItemList);
  }
};

// Adds no members, so a caller that wants to apply the reward locally has to take the id and items
// from the request it sent.
struct UserEventOpenResponse final : IToClientPacketBase {};

// Asks whether one event has been seen.
struct UserEventCheckRequest final : IToServerPacketUser {
  using Response = struct UserEventCheckResponse;
  static constexpr std::string_view PageName = "UserEventCheck.aspx";

  int32_t EventId = 0;

  static void Fields(auto& self, auto& field) { field(4, self.EventId); }
};

struct UserEventCheckResponse final : IToClientPacketBase {
  // Starts as false, so an answer that was never filled reads as not seen.
  bool IsOpen = false;

  static void Fields(auto& self, auto& field) { field(2, self.IsOpen); }
};

// Asks which collection rewards are claimed.
struct UserCollectionListRequest final : IToServerPacketUser {
  using Response = struct UserCollectionListResponse;
  static constexpr std::string_view PageName = "UserCollectionList.aspx";
};

struct UserCollectionListResponse final : IToClientPacketBase {
  std::vector<BitGroupListRow> UserCollectionList;

  // Works like GetUserEventList, with the same chunk size but the name COLLECTION. The name and
  // the rows belong together: passing one set's rows under the other's name would mislabel the
  // result.
  LinearDataStorageWithEnable GetUserCollectionList() {
    return BitGroupListRow::ToLinearDataStorageWithEnable("COLLECTION", UserCollectionList,
                                                          kIdsPerChunk);
  }

  static void Fields(auto& self, auto& field) { field(2, self.UserCollectionList); }
};

// Claims a collection reward.
struct UserCollectionOpenRequest final : IToServerPacketUser {
  using Response = struct UserCollectionOpenResponse;
  static constexpr std::string_view PageName = "UserCollectionOpen.aspx";

  int32_t OpenCollectionId = 0;
  // The qualified type is needed because the member itself is called RewardItem and hides the type
  // inside this struct.
  std::optional<plumtail::RewardItem> RewardItem;

  static void Fields(auto& self, auto& field) {
    field(4, self.OpenCollectionId);
    field(5, self.RewardItem);
  }
};

struct UserCollectionOpenResponse final : IToClientPacketBase {};

// Asks whether one collection reward is claimed.
struct UserCollectionCheckRequest final : IToServerPacketUser {
  using Response = struct UserCollectionCheckResponse;
  static constexpr std::string_view PageName = "UserCollectionCheck.aspx";

  // Numbered 4, as is OpenCollectionId in the claim; the page is what tells a check from a claim.
  int32_t CollectionId = 0;

  static void Fields(auto& self, auto& field) { field(4, self.CollectionId); }
};

struct UserCollectionCheckResponse final : IToClientPacketBase {
  bool IsOpen = false;

  static void Fields(auto& self, auto& field) { field(2, self.IsOpen); }
};

}  // namespace plumtail
