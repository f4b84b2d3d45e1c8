/*
 * Declares the account messages as plain structs that describe themselves to a codec. A request
 * names its page in PageName and its answer in Response; Fields pairs each member with its number
 * by calling `field` once for each. Because `self` is a deduced reference, the same listing works
 * on a const packet and on one being filled. The numbers a struct lists itself start at 1 in
 * requests on IToServerPacketBase, at 4 in those on IToServerPacketUser and at 2 in responses.
 * They identify the data, so they must stay as they are when members are renamed or moved.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "schema/enums.h"
#include "schema/nullable_text.h"
#include "schema/packet.h"
#include "schema/records.h"

// Accounts, their links, the clock and the device.
namespace plumtail {

// Makes an account, linked with a provider if one is named.
struct AccountCreateRequest final : IToServerPacketBase {
  using Response = struct AccountCreateResponse;
  // Spelt out and not derived from the type's name, so renaming the struct does not change the
  // page that is asked for.
  static constexpr std::string_view PageName = "AccountCreate.aspx";

  NullableText NickName;
  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;
  NullableText BenderId;
  NullableText BenderToken;
  // The type is qualified because the member has the same name and would otherwise change what
  // that name means inside the struct.
  plumtail::AppleAccountLink AppleAccountLink;
  int32_t AgreeTermVersion = 0;

  // The provider's fields are listed even when BenderType is NONE; nothing here skips them. The
  // name comes first, so the type is number 2 here but 1 in LoginAccountWithLinkBenderRequest.
  static void Fields(auto& self, auto& field) {
    field(1, self.NickName);
    field(2, self.BenderType);
    field(3, self.BenderId);
    field(4, self.BenderToken);
    field(5, self.AppleAccountLink);
    field(6, self.AgreeTermVersion);
  }
};

// First declared by the Response alias in the request above, which places the name in the
// enclosing namespace. The definition has to stay in that namespace under the same name, or the
// alias would refer to a type that is never completed.
struct AccountCreateResponse final : IToClientPacketBase {
  int64_t UserKey = 0;
  NullableText UUID;
  NullableText ServiceSerial;
  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;

  static void Fields(auto& self, auto& field) {
    field(2, self.UserKey);
    field(3, self.UUID);
    field(4, self.ServiceSerial);
    field(5, self.BenderType);
  }
};

// Finds an existing account by a linked provider or a login code.
struct LoginAccountWithLinkBenderRequest final : IToServerPacketBase {
  using Response = struct LoginAccountWithLinkBenderResponse;
  static constexpr std::string_view PageName = "LoginAccountWithLinkBender.aspx";

  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;
  NullableText BenderId;
  NullableText BenderToken;
  plumtail::AppleAccountLink AppleAccountLink;

  static void Fields(auto& self, auto& field) {
    field(1, self.BenderType);
    field(2, self.BenderId);
    field(3, self.BenderToken);
    field(4, self.AppleAccountLink);
  }
};

// Gives the same three identifiers under the same numbers, 2 to 4, as AccountCreateResponse, but
// without the provider.
struct LoginAccountWithLinkBenderResponse final : IToClientPacketBase {
  int64_t UserKey = 0;
  NullableText UUID;
  NullableText ServiceSerial;

  static void Fields(auto& self, auto& field) {
    field(2, self.UserKey);
    field(3, self.UUID);
    field(4, self.ServiceSerial);
  }
};

// Asks about a provider's link before there is an account.
struct AccountLinkCheckRequest final : IToServerPacketBase {
  using Response = struct AccountLinkCheckResponse;
  static constexpr std::string_view PageName = "AccountLinkCheck.aspx";

  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;
  NullableText BenderId;
  NullableText BenderToken;
  plumtail::AppleAccountLink AppleAccountLink;

  static void Fields(auto& self, auto& field) {
    field(1, self.BenderType);
    field(2, self.BenderId);
    field(3, self.BenderToken);
    field(4, self.AppleAccountLink);
  }
};

struct AccountLinkCheckResponse final : IToClientPacketBase {
  // A number that names no provider can arrive here too, so comparing with NONE does not prove
  // that a known one was found.
  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;

  static void Fields(auto& self, auto& field) { field(2, self.BenderType); }
};

// Asks for the server's clock.
struct ServerTimeRequest final : IToServerPacketBase {
  using Response = struct ServerTimeResponse;
  static constexpr std::string_view PageName = "ServerTime.aspx";

  // The answer does not repeat this value: ServerTimeResponse lists only the time.
  int32_t RandomValue = 0;

  static void Fields(auto& self, auto& field) { field(1, self.RandomValue); }
};

struct ServerTimeResponse final : IToClientPacketBase {
  DateTime ServerTime;

  static void Fields(auto& self, auto& field) { field(2, self.ServerTime); }
};

// The first request of every start: asks for the player's state.
struct LoginRequest final : IToServerPacketUser {
  using Response = struct LoginResponse;
  static constexpr std::string_view PageName = "Login.aspx";
};

// Brings the player's balances, limits and counters in one answer. Its 20 members take the numbers
// 2 to 21 without a gap, so a new one would continue at 22.
struct LoginResponse final : IToClientPacketBase {
  int32_t Heart = 0;
  int32_t Star = 0;
  NullableText NickName;
  int32_t Profile = 0;
  int32_t PostMaxCount = 0;
  int32_t PictureAcquireTotalCount = 0;
  // These two are spans, while AdBlockTime and PuzzleCoolTime are moments; the types cannot be
  // exchanged without a point to count from.
  TimeSpan PrevLoginTime;
  TimeSpan LoginTime;
  DateTime AdBlockTime;
  // Empty means that there is no bag, which differs from a bag whose values are all zero. Check it
  // before use.
  std::optional<plumtail::UserTourBag> UserTourBag;
  int32_t UseRealMoney = 0;
  DateTime PuzzleCoolTime;
  int32_t LesserADTotalCount = 0;
  int32_t LesserRandomHeartTotalCount = 0;
  int32_t FilmAdTotalCount = 0;
  int32_t TabjoyHeartAdTotalCount = 0;
  int32_t TourAdTotalCount = 0;
  int32_t GiftCount = 0;
  int32_t GiftAdCount = 0;
  int32_t TabjoyAdCount = 0;

  static void Fields(auto& self, auto& field) {
    // Heart is 2 and Star is 3 here, the reverse of UserDataUpdateResponse. Both are int32_t, so
    // the compiler would not notice a swap.
    field(2, self.Heart);
    field(3, self.Star);
    field(4, self.NickName);
    field(5, self.Profile);
    field(6, self.PostMaxCount);
    field(7, self.PictureAcquireTotalCount);
    field(8, self.PrevLoginTime);
    field(9, self.LoginTime);
    field(10, self.AdBlockTime);
    field(11, self.UserTourBag);
    field(12, self.UseRealMoney);
    field(13, self.PuzzleCoolTime);
    field(14, self.LesserADTotalCount);
    field(15, self.LesserRandomHeartTotalCount);
    field(16, self.FilmAdTotalCount);
    field(17, self.TabjoyHeartAdTotalCount);
    field(18, self.TourAdTotalCount);
    field(19, self.GiftCount);
    field(20, self.GiftAdCount);
    field(21, self.TabjoyAdCount);
  }
};

// Changes the player's stars or name.
struct UserDataUpdateRequest final : IToServerPacketUser {
  using Response = struct UserDataUpdateResponse;
  static constexpr std::string_view PageName = "UserDataUpdate.aspx";

  ShareFormat::UserData UserData;

  // The change travels as one nested record under a single number, not as separate fields.
  static void Fields(auto& self, auto& field) { field(4, self.UserData); }
};

// Has room for all four values, whichever of them the request changed.
struct UserDataUpdateResponse final : IToClientPacketBase {
  int32_t Star = 0;
  int32_t Heart = 0;
  NullableText NickName;
  int32_t Profile = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.Star);
    field(3, self.Heart);
    field(4, self.NickName);
    field(5, self.Profile);
  }
};

// Asks about a provider's link once logged in.
struct UserLinkBenderCheckRequest final : IToServerPacketUser {
  using Response = struct UserLinkBenderCheckResponse;
  static constexpr std::string_view PageName = "UserLinkBenderCheck.aspx";

  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;
  NullableText BenderId;
  NullableText BenderToken;
  plumtail::AppleAccountLink AppleAccountLink;

  // The same four members as in AccountLinkCheckRequest, but numbered 4 to 7 instead of 1 to 4,
  // because this request is built on IToServerPacketUser. A listing copied from one kind to the
  // other needs new numbers.
  static void Fields(auto& self, auto& field) {
    field(4, self.BenderType);
    field(5, self.BenderId);
    field(6, self.BenderToken);
    field(7, self.AppleAccountLink);
  }
};

// Adds no field of its own, so whatever the check has to say must come through the base.
struct UserLinkBenderCheckResponse final : IToClientPacketBase {};

// Links a provider; BRIMLOFT_LOGIN_TICKET alone asks for a login code.
struct AccountLinkBenderRegistRequest final : IToServerPacketUser {
  using Response = struct AccountLinkBenderRegistResponse;
  static constexpr std::string_view PageName = "AccountLinkBenderRegist.aspx";

  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;
  NullableText BenderId;
  NullableText BenderToken;
  plumtail::AppleAccountLink AppleAccountLink;

  static void Fields(auto& self, auto& field) {
    field(4, self.BenderType);
    field(5, self.BenderId);
    field(6, self.BenderToken);
    field(7, self.AppleAccountLink);
  }
};

struct AccountLinkBenderRegistResponse final : IToClientPacketBase {};

// Removes a link.
struct AccountLinkBenderUnRegistRequest final : IToServerPacketUser {
  using Response = struct AccountLinkBenderUnRegistResponse;
  static constexpr std::string_view PageName = "AccountLinkBenderUnRegist.aspx";

  // No id or token goes with it: the provider's type alone says which link to remove.
  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;

  static void Fields(auto& self, auto& field) { field(4, self.BenderType); }
};

struct AccountLinkBenderUnRegistResponse final : IToClientPacketBase {};

// Deletes the account.
struct AccountDeleteRequest final : IToServerPacketUser {
  using Response = struct AccountDeleteResponse;
  static constexpr std::string_view PageName = "AccountDelete.aspx";
};

struct AccountDeleteResponse final : IToClientPacketBase {};

// Asks for the account's links.
struct UserAccountLinkListRequest final : IToServerPacketUser {
  using Response = struct UserAccountLinkListResponse;
  static constexpr std::string_view PageName = "UserAccountLinkList.aspx";
};

struct UserAccountLinkListResponse final : IToClientPacketBase {
  // Starts empty, so an account without links needs no special value.
  std::vector<AccountLink> UserAccountLink;

  static void Fields(auto& self, auto& field) { field(2, self.UserAccountLink); }
};

// Reports the device.
struct UserDeviceMiscRegeditRequest final : IToServerPacketUser {
  using Response = struct UserDeviceMiscRegeditResponse;
  static constexpr std::string_view PageName = "UserDeviceMiscRegedit.aspx";

  // NONE is only the starting value; the sender has to set the platform, since nothing here fills
  // it in.
  DeviceTypes DeviceType = DeviceTypes::NONE;
  NullableText Adid;
  int32_t LanguageNumber = 0;  // See base/device_languages.h.

  static void Fields(auto& self, auto& field) {
    field(4, self.DeviceType);
    field(5, self.Adid);
    field(6, self.LanguageNumber);
  }
};

struct UserDeviceMiscRegeditResponse final : IToClientPacketBase {};

}  // namespace plumtail
