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

struct AccountCreateRequest final : IToServerPacketBase {
  using Response = AccountCreateResponse;
  static constexpr std::string_view PageName = "AccountCreate.aspx";

  NullableText NickName;
  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;
  NullableText BenderId;
  NullableText BenderToken;
  plumtail::AppleAccountLink AppleAccountLink;
  int32_t AgreeTermVersion = 0;

  static void Fields(auto& self, auto& field) {
    field(1, self.NickName);
    field(2, self.BenderType);
    field(3, self.BenderId);
    field(4, self.BenderToken);
    field(5, self.AppleAccountLink);
    field(6, self.AgreeTermVersion);
  }
};

// Finds an existing account by a linked provider or a login code.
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

struct LoginAccountWithLinkBenderRequest final : IToServerPacketBase {
  using Response = LoginAccountWithLinkBenderResponse;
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

// Asks about a provider's link before there is an account.
struct AccountLinkCheckResponse final : IToClientPacketBase {
  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;

  static void Fields(auto& self, auto& field) { field(2, self.BenderType); }
};

struct AccountLinkCheckRequest final : IToServerPacketBase {
  using Response = AccountLinkCheckResponse;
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

// Asks for the server's clock.
struct ServerTimeResponse final : IToClientPacketBase {
  DateTime ServerTime;

  static void Fields(auto& self, auto& field) { field(2, self.ServerTime); }
};

struct ServerTimeRequest final : IToServerPacketBase {
  using Response = ServerTimeResponse;
  static constexpr std::string_view PageName = "ServerTime.aspx";

  int32_t RandomValue = 0;

  static void Fields(auto& self, auto& field) { field(1, self.RandomValue); }
};

// The first request of every start: asks for the player's state.
struct LoginResponse final : IToClientPacketBase {
  int32_t Heart = 0;
  int32_t Star = 0;
  NullableText NickName;
  int32_t Profile = 0;
  int32_t PostMaxCount = 0;
  int32_t PictureAcquireTotalCount = 0;
  TimeSpan PrevLoginTime;
  TimeSpan LoginTime;
  DateTime AdBlockTime;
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

struct LoginRequest final : IToServerPacketUser {
  using Response = LoginResponse;
  static constexpr std::string_view PageName = "Login.aspx";
};

// Changes the player's stars or name.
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

struct UserDataUpdateRequest final : IToServerPacketUser {
  using Response = UserDataUpdateResponse;
  static constexpr std::string_view PageName = "UserDataUpdate.aspx";

  ShareFormat::UserData UserData;

  static void Fields(auto& self, auto& field) { field(4, self.UserData); }
};

// Asks about a provider's link once logged in.
struct UserLinkBenderCheckResponse final : IToClientPacketBase {};

struct UserLinkBenderCheckRequest final : IToServerPacketUser {
  using Response = UserLinkBenderCheckResponse;
  static constexpr std::string_view PageName = "UserLinkBenderCheck.aspx";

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

// Links a provider; BRIMLOFT_LOGIN_TICKET alone asks for a login code.
struct AccountLinkBenderRegistResponse final : IToClientPacketBase {};

struct AccountLinkBenderRegistRequest final : IToServerPacketUser {
  using Response = AccountLinkBenderRegistResponse;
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

// Removes a link.
struct AccountLinkBenderUnRegistResponse final : IToClientPacketBase {};

struct AccountLinkBenderUnRegistRequest final : IToServerPacketUser {
  using Response = AccountLinkBenderUnRegistResponse;
  static constexpr std::string_view PageName = "AccountLinkBenderUnRegist.aspx";

  AcccountLinkBenderType BenderType = AcccountLinkBenderType::NONE;

  static void Fields(auto& self, auto& field) { field(4, self.BenderType); }
};

// Deletes the account.
struct AccountDeleteResponse final : IToClientPacketBase {};

struct AccountDeleteRequest final : IToServerPacketUser {
  using Response = AccountDeleteResponse;
  static constexpr std::string_view PageName = "AccountDelete.aspx";
};

// Asks for the account's links.
struct UserAccountLinkListResponse final : IToClientPacketBase {
  std::vector<AccountLink> UserAccountLink;

  static void Fields(auto& self, auto& field) { field(2, self.UserAccountLink); }
};

struct UserAccountLinkListRequest final : IToServerPacketUser {
  using Response = UserAccountLinkListResponse;
  static constexpr std::string_view PageName = "UserAccountLinkList.aspx";
};

// Reports the device.
struct UserDeviceMiscRegeditResponse final : IToClientPacketBase {};

struct UserDeviceMiscRegeditRequest final : IToServerPacketUser {
  using Response = UserDeviceMiscRegeditResponse;
  static constexpr std::string_view PageName = "UserDeviceMiscRegedit.aspx";

  DeviceTypes DeviceType = DeviceTypes::NONE;
  NullableText Adid;
  int32_t LanguageNumber = 0;  // A LanguageNumbers value.

  static void Fields(auto& self, auto& field) {
    field(4, self.DeviceType);
    field(5, self.Adid);
    field(6, self.LanguageNumber);
  }
};

}  // namespace plumtail
