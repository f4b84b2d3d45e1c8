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
struct UserPictureCollectionListResponse final : IToClientPacketBase {
  std::vector<ShareFormat::PictureCollection> PictureCollectionList;

  static void Fields(auto& self, auto& field) { field(2, self.PictureCollectionList); }
};

struct UserPictureCollectionListRequest final : IToServerPacketUser {
  using Response = UserPictureCollectionListResponse;
  static constexpr std::string_view PageName = "UserPictureCollectionList.aspx";
};

// Asks for the pictures collected at home.
struct UserHousePictureCollectionListResponse final : IToClientPacketBase {
  std::vector<ShareFormat::PictureCollection> PictureHouseCollectionList;

  static void Fields(auto& self, auto& field) { field(2, self.PictureHouseCollectionList); }
};

struct UserHousePictureCollectionListRequest final : IToServerPacketUser {
  using Response = UserHousePictureCollectionListResponse;
  static constexpr std::string_view PageName = "UserHousePictureCollectionList.aspx";
};

// Collects a picture taken at home.
struct UserHousePictureAcquireResponse final : IToClientPacketBase {};

struct UserHousePictureAcquireRequest final : IToServerPacketUser {
  using Response = UserHousePictureAcquireResponse;
  static constexpr std::string_view PageName = "UserHousePictureAcquire.aspx";

  std::vector<CatGoodWill> CatGoodWillList;
  int32_t AcquirePictureId = 0;
  std::vector<int32_t> AcquireCatPictrueList;

  static void Fields(auto& self, auto& field) {
    field(4, self.CatGoodWillList);
    field(5, self.AcquirePictureId);
    field(6, self.AcquireCatPictrueList);
  }
};

// Buys the current trip's extra picture.
struct UserPictureExtensionResponse final : IToClientPacketBase {
  int32_t Star = 0;

  static void Fields(auto& self, auto& field) { field(2, self.Star); }
};

struct UserPictureExtensionRequest final : IToServerPacketUser {
  using Response = UserPictureExtensionResponse;
  static constexpr std::string_view PageName = "UserPictureExtension.aspx";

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

// Marks a collected picture as mastered.
struct UserPictureMasterUpdateResponse final : IToClientPacketBase {};

struct UserPictureMasterUpdateRequest final : IToServerPacketUser {
  using Response = UserPictureMasterUpdateResponse;
  static constexpr std::string_view PageName = "UserPictureMasterUpdate.aspx";

  int32_t PictureId = 0;
  RegistTypes RegistType = RegistTypes::NONE;

  static void Fields(auto& self, auto& field) {
    field(4, self.PictureId);
    field(5, self.RegistType);
  }
};

}  // namespace plumtail
