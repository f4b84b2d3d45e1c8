/*
 * Defines the messages that list pictures from trips and from home, collect a home picture, buy an
 * extra one and mark one as mastered. Both lists use the same record type but come from separate
 * pages into separately named members. The requests that change something carry their ids and
 * amounts as plain values, which start at 0, empty or NONE. The caller has to fill them before
 * sending, since nothing here checks them.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "schema/enums.h"
#include "schema/packet.h"
#include "schema/records.h"

// The picture collections.
namespace plumtail {

// Asks for the pictures collected on trips.
struct UserPictureCollectionListRequest final : IToServerPacketUser {
  using Response = struct UserPictureCollectionListResponse;
  static constexpr std::string_view PageName = "UserPictureCollectionList.aspx";
};

struct UserPictureCollectionListResponse final : IToClientPacketBase {
  // The element type lives in the nested ShareFormat scope and is the same for trip and home
  // pictures, so code that handles one list can handle the other.
  std::vector<ShareFormat::PictureCollection> PictureCollectionList;

  static void Fields(auto& self, auto& field) { field(2, self.PictureCollectionList); }
};

// Asks for the pictures collected at home.
struct UserHousePictureCollectionListRequest final : IToServerPacketUser {
  using Response = struct UserHousePictureCollectionListResponse;
  static constexpr std::string_view PageName = "UserHousePictureCollectionList.aspx";
};

struct UserHousePictureCollectionListResponse final : IToClientPacketBase {
  // Has the same number and type as the trip list, so the records do not show here which list they
  // came from; the response type does.
  std::vector<ShareFormat::PictureCollection> PictureHouseCollectionList;

  static void Fields(auto& self, auto& field) { field(2, self.PictureHouseCollectionList); }
};

// Collects a picture taken at home.
struct UserHousePictureAcquireRequest final : IToServerPacketUser {
  using Response = struct UserHousePictureAcquireResponse;
  static constexpr std::string_view PageName = "UserHousePictureAcquire.aspx";

  // Goodwill records travel in the same request as the picture, so one message covers both. The
  // list may be empty.
  std::vector<CatGoodWill> CatGoodWillList;
  int32_t AcquirePictureId = 0;
  std::vector<int32_t> AcquireCatPictrueList;

  // The visitor receives only numbers and values, so the spelling of a member such as
  // AcquireCatPictrueList does not reach it.
  static void Fields(auto& self, auto& field) {
    field(4, self.CatGoodWillList);
    field(5, self.AcquirePictureId);
    field(6, self.AcquireCatPictrueList);
  }
};

struct UserHousePictureAcquireResponse final : IToClientPacketBase {};

// Buys the current trip's extra picture.
struct UserPictureExtensionRequest final : IToServerPacketUser {
  using Response = struct UserPictureExtensionResponse;
  static constexpr std::string_view PageName = "UserPictureExtension.aspx";

  // The trip is given by two ids of different width: TourIdx has 64 bits, ClientTourId 32. Storing
  // TourIdx in an int32_t would cut off large values.
  int64_t TourIdx = 0;
  int32_t ClientTourId = 0;
  int32_t Star = 0;
  int32_t UseStar = 0;
  int32_t ExtensionPictureId = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.TourIdx);
    field(5, self.ClientTourId);
    field(6, self.Star);
    field(7, self.UseStar);
    field(8, self.ExtensionPictureId);
  }
};

struct UserPictureExtensionResponse final : IToClientPacketBase {
  // Has number 2 here but 6 in the request: numbers have meaning only within their own packet.
  int32_t Star = 0;

  static void Fields(auto& self, auto& field) { field(2, self.Star); }
};

// Marks a collected picture as mastered.
struct UserPictureMasterUpdateRequest final : IToServerPacketUser {
  using Response = struct UserPictureMasterUpdateResponse;
  static constexpr std::string_view PageName = "UserPictureMasterUpdate.aspx";

  int32_t PictureId = 0;
  // Goes along with the picture id under its own number; if the caller leaves it alone, NONE is
  // sent.
  RegistTypes RegistType = RegistTypes::NONE;

  static void Fields(auto& self, auto& field) {
    field(4, self.PictureId);
    field(5, self.RegistType);
  }
};

struct UserPictureMasterUpdateResponse final : IToClientPacketBase {};

}  // namespace plumtail
