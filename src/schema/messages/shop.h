#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schema/enums.h"
#include "schema/packet.h"
#include "schema/records.h"

// Purchases and balances.
namespace plumtail {

// Records the purchase of a star pack.
struct BuyShopRealMoneyRequest final : IToServerPacketUser {
  using Response = struct BuyShopRealMoneyResponse;
  static constexpr std::string_view PageName = "BuyShopRealMoney.aspx";

  plumtail::ShopRealMoney ShopRealMoney;

  static void Fields(auto& self, auto& field) { field(4, self.ShopRealMoney); }
};

struct BuyShopRealMoneyResponse final : IToClientPacketBase {
  enum class Results : int32_t {
    SUCCESS = 0,
    UNKOWN_FAILED = 50,
    NOT_EXIST_ACCOUNT_FROM_UUID = 101,
    INVALID_INPUT_PARAMMETER = 1000,
    NOT_SUPPORT_SHARE_LOGIC_VERSION = 100,
    BUY_TYPE_INVALID = 1407,
    ACCESS_TOKEN_TIME_OUT = 1400,
    RECEIPT_DUPLICATE = 1401,
    RECEIPT_INVALID = 1402,
    RECEIPT_FAILED_VALIDATE = 1403,
    NOT_SUPPORT_MARKET = 1404,
    RECEIPT_INSERT_ERROR = 1405,
    RECEIPT_MARKET_CHANGE_VALIDATE_STATE_FAILED = 1406,
    ITEM_UPDATE_FAILED = 1151,
    USER_BUY_SHOP_REALMONEY_UPDATE_FAILED = 1410,
  };

  // The member's name, or the number in decimal when it has none.
  static std::string NameOf(Results result);

  std::vector<RewardItem> RewardItemList;
  bool IsItemAcquire = false;
  int32_t Star = 0;
  int32_t Heart = 0;
  int32_t UseRealMoney = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.RewardItemList);
    field(3, self.IsItemAcquire);
    field(4, self.Star);
    field(5, self.Heart);
    field(6, self.UseRealMoney);
  }
};

// Records the purchase of the fixed-price pass.
struct BuyShopRealMoneyRequestV2 final : IToServerPacketUser {
  using Response = struct BuyShopRealMoneyResponseV2;
  static constexpr std::string_view PageName = "BuyShopRealMoneyV2.aspx";

  plumtail::ShopRealMoney ShopRealMoney;

  static void Fields(auto& self, auto& field) { field(4, self.ShopRealMoney); }
};

struct BuyShopRealMoneyResponseV2 final : IToClientPacketBase {
  using Results = BuyShopRealMoneyResponse::Results;

  std::vector<RewardItem> RewardItemList;
  bool IsItemAcquire = false;
  int32_t Star = 0;
  int32_t Heart = 0;
  int32_t UseRealMoney = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.RewardItemList);
    field(3, self.IsItemAcquire);
    field(4, self.Star);
    field(5, self.Heart);
    field(6, self.UseRealMoney);
  }
};

// Spends stars on hearts, an item or post slots.
struct BuyShopStarRequest final : IToServerPacketUser {
  using Response = struct BuyShopStarResponse;
  static constexpr std::string_view PageName = "BuyShopStar.aspx";

  std::vector<RewardItem> RewardItemList;
  int32_t Star = 0;
  int32_t UseStar = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.RewardItemList);
    field(5, self.Star);
    field(6, self.UseStar);
  }
};

struct BuyShopStarResponse final : IToClientPacketBase {
  std::vector<RewardItem> RewardItemList;
  int32_t ChangedStar = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.RewardItemList);
    field(3, self.ChangedStar);
  }
};

// Spends hearts on post slots.
struct BuyShopHeartRequest final : IToServerPacketUser {
  using Response = struct BuyShopHeartResponse;
  static constexpr std::string_view PageName = "BuyShopHeart.aspx";

  std::vector<RewardItem> RewardItemList;
  int32_t Heart = 0;
  int32_t UseHeart = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.RewardItemList);
    field(5, self.Heart);
    field(6, self.UseHeart);
  }
};

struct BuyShopHeartResponse final : IToClientPacketBase {
  int32_t ChangedHeart = 0;
  int32_t ChangedPostCount = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.ChangedHeart);
    field(3, self.ChangedPostCount);
  }
};

// Buys furniture, wallpaper or a floor.
struct BuyShopInteriorItemRequest final : IToServerPacketUser {
  using Response = struct BuyShopInteriorItemResponse;
  static constexpr std::string_view PageName = "BuyShopInteriorItem.aspx";

  std::vector<InteriorItem> InteriorItemList;
  int32_t Star = 0;
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.InteriorItemList);
    field(5, self.Star);
    field(6, self.Heart);
  }
};

struct BuyShopInteriorItemResponse final : IToClientPacketBase {
  int32_t Star = 0;
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.Star);
    field(3, self.Heart);
  }
};

// Buys an offer of the wandering merchant.
struct LesserShopRequest final : IToServerPacketUser {
  using Response = struct LesserShopResponse;
  static constexpr std::string_view PageName = "LesserShop.aspx";

  plumtail::UserItem UserItem;
  LesserShopBuyTypes LesserShopBuyType = LesserShopBuyTypes::NONE;
  int32_t UseCount = 0;   // The price.
  int32_t HaveCount = 0;  // The balance in that currency.

  static void Fields(auto& self, auto& field) {
    field(4, self.UserItem);
    field(5, self.LesserShopBuyType);
    field(6, self.UseCount);
    field(7, self.HaveCount);
  }
};

struct LesserShopResponse final : IToClientPacketBase {
  int32_t Star = 0;
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.Star);
    field(3, self.Heart);
  }
};

// Asks for both balances.
struct UserHaveMoneyRequest final : IToServerPacketUser {
  using Response = struct UserHaveMoneyResponse;
  static constexpr std::string_view PageName = "UserHaveMoney.aspx";
};

struct UserHaveMoneyResponse final : IToClientPacketBase {
  int32_t Star = 0;
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.Star);
    field(3, self.Heart);
  }
};

}  // namespace plumtail
