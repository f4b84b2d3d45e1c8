/*
 * Defines the messages for rewarded videos, ad-free time, daily counters and daily gifts. Each
 * request type leads to its answer through Response and to its server page through PageName, and
 * the packets with members of their own list them in Fields. Member numbers here start at 4 in
 * requests and at 2 in responses, and they count separately in each packet. Nothing here checks
 * values or computes a reward: the structs only carry what the caller or the server puts in.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "schema/enums.h"
#include "schema/packet.h"
#include "schema/records.h"

// Ads and the daily counters.
namespace plumtail {

// Takes one of the day's rewarded videos.
struct UserVireoRewardRequest final : IToServerPacketUser {
  using Response = struct UserVireoRewardResponse;
  // Being static, the page name takes no space in a packet and is not among its numbered members;
  // it can be read from the type without an object.
  static constexpr std::string_view PageName = "UserVireoReward.aspx";

  // Optional, so a request can be built without naming a reward. The claim in
  // UserDailyRewardRequest holds its item directly and so has one even when nobody sets it.
  std::optional<plumtail::RewardItem> RewardItem;

  static void Fields(auto& self, auto& field) { field(4, self.RewardItem); }
};

struct UserVireoRewardResponse final : IToClientPacketBase {};

// Pays stars for a time without ads.
struct UserAdBlockRequest final : IToServerPacketUser {
  using Response = struct UserAdBlockResponse;
  static constexpr std::string_view PageName = "UserAdBlock.aspx";

  DateTime AdBlockTime;
  int32_t Star = 0;
  int32_t UseStar = 0;

  // Star and UseStar have the same type, so swapping their numbers would still compile but
  // exchange the two amounts for the reader.
  static void Fields(auto& self, auto& field) {
    field(4, self.AdBlockTime);
    field(5, self.Star);
    field(6, self.UseStar);
  }
};

struct UserAdBlockResponse final : IToClientPacketBase {
  int32_t ChangedStar = 0;

  static void Fields(auto& self, auto& field) { field(2, self.ChangedStar); }
};

// Asks for the day's counters and the fixed-price passes.
struct UserDailyInitRequest final : IToServerPacketUser {
  using Response = struct UserDailyInitResponse;
  static constexpr std::string_view PageName = "UserDailyInit.aspx";
};

struct UserDailyInitResponse final : IToClientPacketBase {
  // A plain member rather than an optional: the counters exist, at their defaults, even before an
  // answer has been read into them.
  plumtail::UserDailyInit UserDailyInit;
  std::vector<UserFlatRate> UserFlatRateList;

  static void Fields(auto& self, auto& field) {
    field(2, self.UserDailyInit);
    field(3, self.UserFlatRateList);
  }
};

// Claims a daily gift.
struct UserDailyRewardRequest final : IToServerPacketUser {
  using Response = struct UserDailyRewardResponse;
  static constexpr std::string_view PageName = "UserDailyReward.aspx";

  // Stays NONE until the caller picks a gift, so a forgotten assignment is sent as NONE and not as
  // some real gift type.
  DailyRewardTypes DailyRewardType = DailyRewardTypes::NONE;
  plumtail::RewardItem RewardItem;

  static void Fields(auto& self, auto& field) {
    field(4, self.DailyRewardType);
    field(5, self.RewardItem);
  }
};

// Both amounts start at 0, so a zero alone does not tell an unfilled answer from a real zero.
struct UserDailyRewardResponse final : IToClientPacketBase {
  int32_t Star = 0;
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.Star);
    field(3, self.Heart);
  }
};

// Asks how many rewarded videos were watched today.
struct UserTabjoyRewardCountRequest final : IToServerPacketUser {
  using Response = struct UserTabjoyRewardCountResponse;
  static constexpr std::string_view PageName = "UserTabjoyRewardCount.aspx";
};

struct UserTabjoyRewardCountResponse final : IToClientPacketBase {
  int32_t TabjoyAdCount = 0;

  static void Fields(auto& self, auto& field) { field(2, self.TabjoyAdCount); }
};

}  // namespace plumtail
