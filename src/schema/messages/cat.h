/*
 * Defines three pairs of messages, for the cats' goodwill and for finding hiding cats. Each
 * request names its answer type as Response and its server page as PageName, so a sender can work
 * from the request type alone. Fields passes each member to the given visitor together with its
 * number; the visitor gets no member names, so a number that changes its member changes the
 * message.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "schema/packet.h"
#include "schema/records.h"

// Goodwill and hide-and-seek.
namespace plumtail {

// Asks for the goodwill of every cat met.
struct UserCatGoodWillRequest final : IToServerPacketUser {
  using Response = struct UserCatGoodWillResponse;
  static constexpr std::string_view PageName = "UserCatGoodWill.aspx";
};

struct UserCatGoodWillResponse final : IToClientPacketBase {
  std::vector<CatGoodWill> CatGoodWillList;

  // Because self is auto&, it binds to a const packet as well as to one being filled, so one list
  // of numbers serves both directions.
  static void Fields(auto& self, auto& field) { field(2, self.CatGoodWillList); }
};

// Asks when the cats may hide again, and how often they were found.
struct UserCatHideAndSeekRequest final : IToServerPacketUser {
  using Response = struct UserCatHideAndSeekResponse;
  static constexpr std::string_view PageName = "UserCatHideAndSeek.aspx";
};

struct UserCatHideAndSeekResponse final : IToClientPacketBase {
  DateTime MyCatTime;
  DateTime FriendCatTime;
  int32_t MyCatAcquireCount = 0;
  int32_t FriendCatAcquireCount = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.MyCatTime);
    field(3, self.FriendCatTime);
    field(4, self.MyCatAcquireCount);
    field(5, self.FriendCatAcquireCount);
  }
};

// Reports a hiding cat as found.
struct UserCatHideAndSeekAcquireRequest final : IToServerPacketUser {
  using Response = struct UserCatHideAndSeekAcquireResponse;
  static constexpr std::string_view PageName = "UserCatHideAndSeekAcquire.aspx";

  // The plumtail:: prefix is needed because the member has the same name as its type. An empty
  // optional says that no record was set, which a default-built record could not show.
  std::optional<plumtail::UserHideAndSeek> UserHideAndSeek;

  static void Fields(auto& self, auto& field) { field(4, self.UserHideAndSeek); }
};

// Answers with a heart figure only; the cat that was found is known from the request.
struct UserCatHideAndSeekAcquireResponse final : IToClientPacketBase {
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) { field(2, self.Heart); }
};

}  // namespace plumtail
