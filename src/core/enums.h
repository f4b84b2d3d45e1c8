#pragma once

#include <cstdint>
#include <string_view>

// The game's own enumerations. Those that travel on the wire are in schema/enums.h.
namespace plumtail::Enums {

// Test or release.
enum class GameMode : int32_t { T = 0, R = 1 };

// A member's name is its key in the local save store.
enum class LocalSaveKey : int32_t {
  SNSContentList = 0,
  TripData = 1,
  ReplyData = 2,
  TakePictureState = 3,
  PictureInventory = 4,
  RewardPictureData = 5,
  UserInfo = 6,
  OuterTicketData = 7,
  TicketListData = 8,
  NormalTicketData = 9,
  CatsData = 10,
  GameState = 11,
  ItemInventoryData = 12,
  HomeWaitStartTime = 13,
  CatData = 14,
  LesserPandaShopData = 15,
  CollectionPicture = 16,
  CollectionPictureCat = 17,
  CollectionPictureMaster = 18,
  AutoDelete = 19,
  CollectionRewardData = 20,
  RateMyAppData = 21,
  CarpenterData = 22
};

// What a sign-in provider tells about the player.
enum class BenderData : int32_t {
  Facebook_ID = 0,
  Facebook_Token = 1,
  GameCenterData_ID = 2,
  GameCenterData_Name = 3,
  GameCenterData_PublicKeyURL = 4,
  GameCenterData_Signature = 5,
  GameCenterData_Salt = 6,
  GameCenterData_Timestamp = 7,
  GPGSData_ID = 8,
  GPGSData_Name = 9,
  GPGSData_Token = 10,
  LoginTicket = 11
};

// What a store tells about a completed payment.
enum class InAppData : int32_t {
  OrderID = 0,
  Token = 1,
  iOS_ProductID = 2,
  iOS_CurrencyCode = 3,
  iOS_ProductPrice = 4,
  iOS_TransactionID = 5,
  iOS_Receipt = 6,
  AOS_ProductID = 7,
  AOS_skuDetail = 8,
  AOS_CurrencyCode = 9,
  AOS_ProductPrice = 10,
  AOS_PurchaseData = 11,
  AOS_Signature = 12
};

// The values of one notice.
enum class NoticeData : int32_t {
  No = 0,
  Type = 1,
  Link = 2,
  ButtonText = 3,
  NoticeImage = 4,
  NoticeText = 5
};

// The two consents to push messages.
enum class FCM : int32_t { day = 0, night = 1 };

enum class LocalPush : int32_t { HomePicture = 0, TripPicture = 1 };

// The player's answer to the rating prompt.
enum class RateMyApp : int32_t { DontShowEver = 0, NextTime = 1, Confirm = 2 };

// How a film is paid for.
enum class FlimType : int32_t { VideoAD = 0, HeartLow = 1, HeartHigh = 2 };

enum class CollectionType : int32_t { Picture = 0, PictureCat = 1 };

// The orders of the feed.
enum class SortType : int32_t { New = 0, PictureID = 1, CatID = 2 };

// A member's name is the "type" of its rows in the store table.
enum class StoreType : int32_t { cash = 0, heart = 1, item = 2, material = 3 };

// The member's name, as it is spelt above.
std::string_view NameOf(GameMode mode);
std::string_view NameOf(LocalSaveKey key);
std::string_view NameOf(LocalPush push);
std::string_view NameOf(StoreType type);

}  // namespace plumtail::Enums
