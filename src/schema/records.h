#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "schema/enums.h"
#include "schema/id_bitset.h"
#include "schema/nullable_text.h"

// The records that several messages carry, and that the game keeps as state too. schema/packet.h
// explains Fields.
namespace plumtail {

// What rewards, purchases and trades are counted in.
struct RewardItem final {
  RewardTypes RewardType = RewardTypes::NONE;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;

  bool operator==(const RewardItem&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.RewardType);
    field(2, self.ItemId);
    field(3, self.ItemCount);
  }
};

// A number of one consumable item.
struct UserItem final {
  int32_t Id = 0;
  int32_t Count = 0;

  bool operator==(const UserItem&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.Id);
    field(2, self.Count);
  }
};

// A room item being bought.
struct InteriorItem final {
  RewardTypes RewardType = RewardTypes::NONE;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  ShopInteriorTypes ShopInteriorType = ShopInteriorTypes::NONE;
  int32_t Price = 0;  // For the whole count.

  bool operator==(const InteriorItem&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.RewardType);
    field(2, self.ItemId);
    field(3, self.ItemCount);
    field(4, self.ShopInteriorType);
    field(5, self.Price);
  }
};

// A piece of furniture standing in the room.
struct RoomInteriorItem final {
  int32_t Index = 0;  // Of its main tile: 7 * y + x.
  int32_t ItemId = 0;
  bool IsReverse = false;

  bool operator==(const RoomInteriorItem&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.Index);
    field(2, self.ItemId);
    field(3, self.IsReverse);
  }
};

// Counts by item id.
struct DictionaryWrapper final {
  OrderedMap<int32_t, int32_t> Dictionary;

  bool operator==(const DictionaryWrapper&) const = default;
  static void Fields(auto& self, auto& field) { field(1, self.Dictionary); }
};

// A purchase with real money.
struct ShopRealMoney final {
  NullableText IapId;
  ShopProductTypes ShopProductType = ShopProductTypes::NONE;
  ShopPriceTypes ShopPriceType = ShopPriceTypes::NONE;
  std::vector<RewardItem> AcquireRewardList;
  int32_t Star = 0;  // The balance before.
  MarketTypes MarketType = MarketTypes::NONE;
  NullableText OrderId;
  NullableText ReceiptToken;
  int32_t Price = 0;

  bool operator==(const ShopRealMoney&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.IapId);
    field(2, self.ShopProductType);
    field(3, self.ShopPriceType);
    field(4, self.AcquireRewardList);
    field(5, self.Star);
    field(6, self.MarketType);
    field(7, self.OrderId);
    field(8, self.ReceiptToken);
    field(9, self.Price);
  }
};

// One mail.
struct MailBox final {
  int64_t Index = 0;
  NullableText Message;
  TimeSpan ExpireTime;
  bool IsExpire = false;
  std::vector<RewardItem> RewardItemList;

  bool operator==(const MailBox&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.Index);
    field(2, self.Message);
    field(3, self.ExpireTime);
    field(4, self.IsExpire);
    field(5, self.RewardItemList);
  }
};

// A sign-in provider that the account is linked with.
struct AccountLink final {
  AcccountLinkBenderType LinkBenderType = AcccountLinkBenderType::NONE;
  TimeSpan ExpireLeftTime;
  NullableText LinkBenderId;  // For a login ticket, the code itself.

  bool operator==(const AccountLink&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.LinkBenderType);
    field(2, self.ExpireLeftTime);
    field(3, self.LinkBenderId);
  }
};

// The proof of identity that goes with an APPLE_GAME_CENTER sign-in.
struct AppleAccountLink final {
  NullableText PublicKeyUrl;
  NullableText SignatureOnBase64;
  NullableText SaltOnBase64;
  uint64_t Timestamp = 0;

  bool operator==(const AppleAccountLink&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.PublicKeyUrl);
    field(2, self.SignatureOnBase64);
    field(3, self.SaltOnBase64);
    field(4, self.Timestamp);
  }
};

// The counters that the server resets each day.
struct UserDailyInit final {
  int32_t LesserStar = 0;
  int32_t LesserHeart = 0;
  int32_t LesserAd = 0;
  int32_t AdTourEndCount = 0;
  int32_t GiftCount = 0;
  int32_t GiftAdCount = 0;
  int32_t TabjoyAdCount = 0;  // Videos watched today.

  bool operator==(const UserDailyInit&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.LesserStar);
    field(2, self.LesserHeart);
    field(3, self.LesserAd);
    field(4, self.AdTourEndCount);
    field(5, self.GiftCount);
    field(6, self.GiftAdCount);
    field(7, self.TabjoyAdCount);
  }
};

// A fixed-price pass that the player holds.
struct UserFlatRate final {
  NullableText IapId;
  DateTime LastRewardDate;

  bool operator==(const UserFlatRate&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.IapId);
    field(2, self.LastRewardDate);
  }
};

// The goodwill points of one cat.
struct CatGoodWill final {
  int32_t CatId = 0;
  int32_t Point = 0;

  bool operator==(const CatGoodWill&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.CatId);
    field(2, self.Point);
  }
};

// A hiding cat that was found.
struct UserHideAndSeek final {
  HideAndSeekTypes HideAndSeekType = HideAndSeekTypes::NONE;
  DateTime UpdateTime;  // When this kind of cat may hide again.
  int32_t HeartCount = 0;

  bool operator==(const UserHideAndSeek&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.HideAndSeekType);
    field(2, self.UpdateTime);
    field(3, self.HeartCount);
  }
};

// The films and hearts packed for a trip.
struct UserTourBag final {
  bool Film1 = false;
  bool Film2 = false;
  bool Film3 = false;
  int32_t Heart = 0;

  bool operator==(const UserTourBag&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.Film1);
    field(2, self.Film2);
    field(3, self.Film3);
    field(4, self.Heart);
  }
};

// What each of a trip's first four pictures consumes: two item ids joined by ",", "0" for none.
struct UseItemPictureInfo final {
  NullableText UseItemPicture1;
  NullableText UseItemPicture2;
  NullableText UseItemPicture3;
  NullableText UseItemPicture4;

  bool operator==(const UseItemPictureInfo&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.UseItemPicture1);
    field(2, self.UseItemPicture2);
    field(3, self.UseItemPicture3);
    field(4, self.UseItemPicture4);
  }
};

// A trip, as the server keeps it. Its lists are texts joined by ",".
struct UserTour final {
  int32_t TourId = 0;
  int16_t AcquirePictureTotalCount = 0;
  int16_t AcquiredPictureNowCount = 0;
  NullableText AcquirePictureIdList;
  NullableText AcquirePictureTimeList;
  DateTime TourStartTime;
  DateTime TourEndTime;
  NullableText UseItemIdList;
  NullableText UseItemCountList;
  bool IsStarUse = false;
  plumtail::UseItemPictureInfo UseItemPictureInfo;
  bool IsEnd = false;
  int64_t TourIdx = 0;
  bool IsAdUse = false;
  int32_t PictureExtenstionUseStar = 0;
  int32_t PictureExtensionId = 0;

  bool operator==(const UserTour&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.TourId);
    field(2, self.AcquirePictureTotalCount);
    field(3, self.AcquiredPictureNowCount);
    field(4, self.AcquirePictureIdList);
    field(5, self.AcquirePictureTimeList);
    field(6, self.TourStartTime);
    field(7, self.TourEndTime);
    field(8, self.UseItemIdList);
    field(9, self.UseItemCountList);
    field(10, self.IsStarUse);
    field(11, self.UseItemPictureInfo);
    field(12, self.IsEnd);
    field(13, self.TourIdx);
    field(14, self.IsAdUse);
    field(15, self.PictureExtenstionUseStar);
    field(16, self.PictureExtensionId);
  }
};

// One layer of a post's picture.
struct PostLayer final {
  NullableText SpriteName;
  float ScaleX = 0;
  float ScaleY = 0;
  float PositionX = 0;
  float PositionY = 0;
  bool Flip = false;

  bool operator==(const PostLayer&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.SpriteName);
    field(2, self.ScaleX);
    field(3, self.ScaleY);
    field(4, self.PositionX);
    field(5, self.PositionY);
    field(6, self.Flip);
  }
};

// A post of the feed, as the server keeps it.
struct UserPost final {
  NullableText PostId;
  NullableText PictureId;
  DateTime PictureAcquireTime;
  DateTime LastHeartAcquireTime;
  std::vector<PostLayer> PostLayerList;
  std::vector<int32_t> ReplyList;
  int32_t HeartAcuqireCount = 0;
  int64_t ServerPostId = 0;
  int32_t PostClientIdx = 0;

  bool operator==(const UserPost&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.PostId);
    field(2, self.PictureId);
    field(3, self.PictureAcquireTime);
    field(4, self.LastHeartAcquireTime);
    field(5, self.PostLayerList);
    field(6, self.ReplyList);
    field(7, self.HeartAcuqireCount);
    field(8, self.ServerPostId);
    field(9, self.PostClientIdx);
  }
};

// Consecutive chunks of an id bitset. The index only orders the rows: gaps are not filled.
struct BitGroupListRow final {
  int16_t GroupRowIndex = 0;
  std::vector<int64_t> RowList;

  // Sorts the rows in place and joins their chunks.
  static LinearDataStorageWithEnable ToLinearDataStorageWithEnable(
      std::string tag, std::vector<BitGroupListRow>& rows, int32_t chunkSize);

  bool operator==(const BitGroupListRow&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.GroupRowIndex);
    field(2, self.RowList);
  }
};

// The game has records of its own by these two names.
namespace ShareFormat {

// A collected picture, by its save id, and the cats seen in it.
struct PictureCollection final {
  int32_t PictureId = 0;
  std::vector<int32_t> CatIdList;
  bool IsMaster = false;

  bool operator==(const PictureCollection&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.PictureId);
    field(2, self.CatIdList);
    field(3, self.IsMaster);
  }
};

// A change to one of the player's values.
struct UserData final {
  UserDataTypes UserDataType = UserDataTypes::NONE;
  NullableText OriginData;
  NullableText ChangeData;  // The new name; for stars, a signed difference.

  bool operator==(const UserData&) const = default;
  static void Fields(auto& self, auto& field) {
    field(1, self.UserDataType);
    field(2, self.OriginData);
    field(3, self.ChangeData);
  }
};

}  // namespace ShareFormat

}  // namespace plumtail
