#pragma once

#include <cstdint>

// The numbers travel on the wire. One that names no member is kept as it came, so a switch over
// these needs a way out.
namespace plumtail {

inline namespace Plum_Enum {

// The provider that an account is linked with.
enum class AcccountLinkBenderType : int32_t {
  NONE = 0,
  BRIMLOFT_LOGIN_TICKET = 1,
  FACEBOOK = 2,
  GOOGLE_PLAY = 3,
  APPLE_GAME_CENTER = 4
};

// POST_ADD is a slot in the feed; AREA is a floor.
enum class RewardTypes : int32_t {
  NONE = 0,
  STAR = 1,
  HEART = 2,
  CONSUMABLE_ITEM = 3,
  FILM = 4,
  POST_ADD = 5,
  WALLPAPER = 6,
  AREA = 7,
  FURNITURE = 8
};

enum class HideAndSeekTypes : int32_t { NONE = 0, MY_CAT = 1, FRIEND_CAT = 2 };

enum class UserDataTypes : int32_t { NONE = 0, STAR = 1, HEART = 2, NICK_NAME = 3, PROFILE = 4 };

enum class ShopPriceTypes : int32_t { NONE = 0, REAL_MONEY = 1, STAR = 2 };

enum class ShopProductTypes : int32_t { NONE = 0, NORMAL_PRODUCT = 1, RECORD_PRODUCT = 2 };

enum class MarketTypes : int32_t { NONE = 0, APPLE = 1, GOOGLE = 2, ONE = 3 };

enum class FilmTypes : int32_t { NONE = 0, FILM_1 = 1, FILM_2 = 2, FILM_3 = 3 };

// Where a posted picture came from.
enum class RegistTypes : int32_t { NONE = 0, TOUR = 1, HOUSE = 2, PUZZLE = 3, RE_REGISTER = 4 };

// How the wandering merchant is paid.
enum class LesserShopBuyTypes : int32_t { NONE = 0, STAR = 1, HEART = 2, AD = 3, RANDOM_HEART = 4 };

enum class PuzzlePieceOpenTypes : int32_t {
  NONE = 0,
  FREE_COOL_TIME = 1,
  USE_STAR = 2,
  USE_HEART = 3,
  TRADE = 4
};

enum class DeviceTypes : int32_t { NONE = 0, IOS = 1, ANDROID = 2 };

enum class DailyRewardTypes : int32_t { NONE = 0, GIFT = 1, GIFT_AD = 2 };

// The currency that a room item is bought with.
enum class ShopInteriorTypes : int32_t { NONE = 0, STAR = 1, HEART = 2 };

// The left wall, the right wall and the floor.
enum class InstallPaperTypes : int32_t { NONE = 0, WALLPAPER1 = 1, WALLPAPER2 = 2, AREA = 3 };

// The currency added to a trade.
enum class TradeTypes : int32_t { NONE = 0, STAR = 1, HEART = 2 };

}  // namespace Plum_Enum

}  // namespace plumtail
