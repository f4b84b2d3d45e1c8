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

// Trips and the trip bag.
namespace plumtail {

// Asks for the player's trips. The last one is the current one.
struct UserTourListRequest final : IToServerPacketUser {
  using Response = struct UserTourListResponse;
  static constexpr std::string_view PageName = "UserTourList.aspx";
};

struct UserTourListResponse final : IToClientPacketBase {
  std::vector<UserTour> UserTourList;

  static void Fields(auto& self, auto& field) { field(2, self.UserTourList); }
};

// Starts a trip whose pictures the client has planned.
struct UserTourStartRequest final : IToServerPacketUser {
  using Response = struct UserTourStartResponse;
  static constexpr std::string_view PageName = "UserTourStart.aspx";

  int32_t TourId = 0;  // The ticket.
  int16_t AcquirePictureTotalCount = 0;
  NullableText AcquirePictureIdList;    // Joined by ",".
  NullableText AcquirePictureTimeList;  // "yyyy-MM-dd HH:mm:ss", joined by ",".
  DateTime TourStartTime;
  DateTime TourEndTime;
  std::vector<UserItem> UseItemList;
  std::optional<plumtail::UserTourBag> UserTourBag;
  int32_t Heart = 0;
  int32_t UseHeart = 0;
  plumtail::UseItemPictureInfo UseItemPictureInfo;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourId);
    field(5, self.AcquirePictureTotalCount);
    field(6, self.AcquirePictureIdList);
    field(7, self.AcquirePictureTimeList);
    field(8, self.TourStartTime);
    field(9, self.TourEndTime);
    field(10, self.UseItemList);
    field(11, self.UserTourBag);
    field(12, self.Heart);
    field(13, self.UseHeart);
    field(14, self.UseItemPictureInfo);
  }
};

struct UserTourStartResponse final : IToClientPacketBase {
  int64_t TourIdx = 0;

  static void Fields(auto& self, auto& field) { field(2, self.TourIdx); }
};

// Records a trip's picture as taken, with its cats and items.
struct UserTourPictureAcquireRequestV3 final : IToServerPacketUser {
  using Response = struct UserTourPictureAcquireResponseV3;
  static constexpr std::string_view PageName = "UserTourPictureAcquireV3.aspx";

  int32_t TourId = 0;
  int32_t AcquirePictureNumber = 0;  // Its place in the trip, from 1.
  std::vector<CatGoodWill> CatGoodWillList;
  int32_t UseTourExpenses = 0;  // Hearts paid from the bag for the item.
  int32_t AcquirePictureId = 0;
  std::optional<UserItem> AcquireItem;
  std::vector<int32_t> AcquireCatPictrueList;
  std::optional<UserItem> AcquireItem_CauseRarePicture;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourId);
    field(5, self.AcquirePictureNumber);
    field(6, self.CatGoodWillList);
    field(7, self.UseTourExpenses);
    field(8, self.AcquirePictureId);
    field(9, self.AcquireItem);
    field(10, self.AcquireCatPictrueList);
    field(11, self.AcquireItem_CauseRarePicture);
  }
};

struct UserTourPictureAcquireResponseV3 final : IToClientPacketBase {};

// The first form of taking a picture, without the bonus item.
struct UserTourPictureAcquireRequest final : IToServerPacketUser {
  using Response = struct UserTourPictureAcquireResponse;
  static constexpr std::string_view PageName = "UserTourPictureAcquire.aspx";

  int32_t TourId = 0;
  int32_t AcquirePictureNumber = 0;
  std::vector<CatGoodWill> CatGoodWillList;
  int32_t UseTourExpenses = 0;
  int32_t AcquirePictureId = 0;
  std::optional<UserItem> AcquireItem;
  std::vector<int32_t> AcquireCatPictrueList;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourId);
    field(5, self.AcquirePictureNumber);
    field(6, self.CatGoodWillList);
    field(7, self.UseTourExpenses);
    field(8, self.AcquirePictureId);
    field(9, self.AcquireItem);
    field(10, self.AcquireCatPictrueList);
  }
};

struct UserTourPictureAcquireResponse final : IToClientPacketBase {};

// The second form, with a list of items.
struct UserTourPictureAcquireRequestV2 final : IToServerPacketUser {
  using Response = struct UserTourPictureAcquireResponseV2;
  static constexpr std::string_view PageName = "UserTourPictureAcquireV2.aspx";

  int32_t TourId = 0;
  int32_t AcquirePictureNumber = 0;
  std::vector<CatGoodWill> CatGoodWillList;
  int32_t UseTourExpenses = 0;
  int32_t AcquirePictureId = 0;
  std::vector<UserItem> AcquireItemList;
  std::vector<int32_t> AcquireCatPictrueList;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourId);
    field(5, self.AcquirePictureNumber);
    field(6, self.CatGoodWillList);
    field(7, self.UseTourExpenses);
    field(8, self.AcquirePictureId);
    field(9, self.AcquireItemList);
    field(10, self.AcquireCatPictrueList);
  }
};

struct UserTourPictureAcquireResponseV2 final : IToClientPacketBase {};

// Takes a picture for stars.
struct UserTourPictureAcquireWithStarRequest final : IToServerPacketUser {
  using Response = struct UserTourPictureAcquireWithStarResponse;
  static constexpr std::string_view PageName = "UserTourPictureAcquireWithStar.aspx";

  int32_t TourId = 0;
  int32_t AcquirePictureNumber = 0;
  std::vector<CatGoodWill> CatGoodWillList;
  std::vector<int32_t> UseTourExpensesList;
  std::vector<UserItem> AcquireItemList;
  int32_t UseStar = 0;
  int32_t Star = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourId);
    field(5, self.AcquirePictureNumber);
    field(6, self.CatGoodWillList);
    field(7, self.UseTourExpensesList);
    field(8, self.AcquireItemList);
    field(9, self.UseStar);
    field(10, self.Star);
  }
};

struct UserTourPictureAcquireWithStarResponse final : IToClientPacketBase {
  int32_t UseStar = 0;
  int32_t ChangedStar = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.UseStar);
    field(3, self.ChangedStar);
  }
};

// Adds a film to the bag.
struct UserTourBagFilmUpdateRequest final : IToServerPacketUser {
  using Response = struct UserTourBagFilmUpdateResponse;
  static constexpr std::string_view PageName = "UserTourBagFilmUpdate.aspx";

  FilmTypes FilmType = FilmTypes::NONE;
  int32_t UseHeart = 0;
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.FilmType);
    field(5, self.UseHeart);
    field(6, self.Heart);
  }
};

struct UserTourBagFilmUpdateResponse final : IToClientPacketBase {
  int32_t Heart = 0;
  std::optional<plumtail::UserTourBag> UserTourBag;

  static void Fields(auto& self, auto& field) {
    field(2, self.Heart);
    field(3, self.UserTourBag);
  }
};

// Sets how many hearts the bag holds.
struct UserTourBagExpensesUpdateRequest final : IToServerPacketUser {
  using Response = struct UserTourBagExpensesUpdateResponse;
  static constexpr std::string_view PageName = "UserTourBagExpensesUpdate.aspx";

  int32_t TourBagHeart = 0;
  int32_t Heart = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourBagHeart);
    field(5, self.Heart);
  }
};

struct UserTourBagExpensesUpdateResponse final : IToClientPacketBase {
  int32_t Heart = 0;
  std::optional<plumtail::UserTourBag> UserTourBag;

  static void Fields(auto& self, auto& field) {
    field(2, self.Heart);
    field(3, self.UserTourBag);
  }
};

// Ends the trip at once, for stars.
struct UserTourEndStarUseRequest final : IToServerPacketUser {
  using Response = struct UserTourEndStarUseResponse;
  static constexpr std::string_view PageName = "UserTourEndStarUse.aspx";

  int32_t TourId = 0;
  int32_t Star = 0;
  int32_t UseStar = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourId);
    field(5, self.Star);
    field(6, self.UseStar);
  }
};

struct UserTourEndStarUseResponse final : IToClientPacketBase {
  int32_t Star = 0;

  static void Fields(auto& self, auto& field) { field(2, self.Star); }
};

// Ends the trip at once, after an ad.
struct UserTourEndAdRequest final : IToServerPacketUser {
  using Response = struct UserTourEndAdResponse;
  static constexpr std::string_view PageName = "UserTourEndAd.aspx";

  int32_t TourId = 0;
  int32_t AdCount = 0;  // Trips ended this way so far.

  static void Fields(auto& self, auto& field) {
    field(4, self.TourId);
    field(5, self.AdCount);
  }
};

struct UserTourEndAdResponse final : IToClientPacketBase {
  int32_t AdCount = 0;

  static void Fields(auto& self, auto& field) { field(2, self.AdCount); }
};

}  // namespace plumtail
