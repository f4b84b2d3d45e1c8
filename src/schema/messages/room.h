#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "schema/enums.h"
#include "schema/packet.h"
#include "schema/records.h"

// The room and its stock. Furniture, wallpapers and floors (areas) are numbered apart; a tile's
// index is 7 * y + x.
namespace plumtail {

// Asks for the counts, by id, of the room items that are not placed.
struct UserInteriorItemInventoryRequest final : IToServerPacketUser {
  using Response = struct UserInteriorItemInventoryResponse;
  static constexpr std::string_view PageName = "UserInteriorItemInventory.aspx";
};

struct UserInteriorItemInventoryResponse final : IToClientPacketBase {
  OrderedMap<int32_t, int32_t> UserFurnitureInventoryList;
  OrderedMap<int32_t, int32_t> UserWallPaperInventoryList;
  OrderedMap<int32_t, int32_t> UserAreaInventoryList;

  static void Fields(auto& self, auto& field) {
    field(2, self.UserFurnitureInventoryList);
    field(3, self.UserWallPaperInventoryList);
    field(4, self.UserAreaInventoryList);
  }
};

// Asks for the placed furniture, both walls and the floor.
struct UserInteriorRoomRequest final : IToServerPacketUser {
  using Response = struct UserInteriorRoomResponse;
  static constexpr std::string_view PageName = "UserInteriorRoom.aspx";
};

struct UserInteriorRoomResponse final : IToClientPacketBase {
  std::vector<RoomInteriorItem> UserRoomInteriorItemList;
  int32_t WallPaper1 = 0;
  int32_t WallPaper2 = 0;
  int32_t Area = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.UserRoomInteriorItemList);
    field(3, self.WallPaper1);
    field(4, self.WallPaper2);
    field(5, self.Area);
  }
};

// Papers a wall or lays the floor.
struct UserInteriorInstallPaperRoomRequest final : IToServerPacketUser {
  using Response = struct UserInteriorInstallPaperRoomResponse;
  static constexpr std::string_view PageName = "UserInteriorInstallPaperRoom.aspx";

  RewardTypes InstallType = RewardTypes::NONE;
  int32_t InstallPaperType = 0;  // An InstallPaperTypes value.
  int32_t BeforeId = 0;          // 0 when bare.
  int32_t AfterId = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.InstallType);
    field(5, self.InstallPaperType);
    field(6, self.BeforeId);
    field(7, self.AfterId);
  }
};

struct UserInteriorInstallPaperRoomResponse final : IToClientPacketBase {
  int32_t WallPaper1 = 0;
  int32_t WallPaper2 = 0;
  int32_t Area = 0;

  static void Fields(auto& self, auto& field) {
    field(2, self.WallPaper1);
    field(3, self.WallPaper2);
    field(4, self.Area);
  }
};

// Places a piece of furniture; with ItemId 0, takes back the one on that tile.
struct UserInteriorInstallFurnitureRoomRequest final : IToServerPacketUser {
  using Response = struct UserInteriorInstallFurnitureRoomResponse;
  static constexpr std::string_view PageName = "UserInteriorInstallFurnitureRoom.aspx";

  RewardTypes InstallType = RewardTypes::NONE;
  int32_t RoomIndex = 0;
  int32_t ItemId = 0;
  bool IsReverse = false;

  static void Fields(auto& self, auto& field) {
    field(4, self.InstallType);
    field(5, self.RoomIndex);
    field(6, self.ItemId);
    field(7, self.IsReverse);
  }
};

struct UserInteriorInstallFurnitureRoomResponse final : IToClientPacketBase {};

// Moves or flips a placed piece.
struct UserInteriorFurnitureRoomMoveRequest final : IToServerPacketUser {
  using Response = struct UserInteriorFurnitureRoomMoveResponse;
  static constexpr std::string_view PageName = "UserInteriorFurnitureRoomMove.aspx";

  int32_t BeforeRoomIndex = 0;
  int32_t ItemId = 0;
  bool IsReverse = false;
  int32_t AfterRoomIndex = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.BeforeRoomIndex);
    field(5, self.ItemId);
    field(6, self.IsReverse);
    field(7, self.AfterRoomIndex);
  }
};

struct UserInteriorFurnitureRoomMoveResponse final : IToClientPacketBase {};

// Sells a number of one room item.
struct UserInteriorItemSellSingleRequest final : IToServerPacketUser {
  using Response = struct UserInteriorItemSellSingleResponse;
  static constexpr std::string_view PageName = "UserInteriorItemSellSingle.aspx";

  RewardTypes SellType = RewardTypes::NONE;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  RewardTypes AcquireType = RewardTypes::NONE;
  int32_t AcquireCount = 0;
  int32_t HaveStar = 0;
  int32_t HaveHeart = 0;

  static void Fields(auto& self, auto& field) {
    field(4, self.SellType);
    field(5, self.ItemId);
    field(6, self.ItemCount);
    field(7, self.AcquireType);
    field(8, self.AcquireCount);
    field(9, self.HaveStar);
    field(10, self.HaveHeart);
  }
};

struct UserInteriorItemSellSingleResponse final : IToClientPacketBase {};

}  // namespace plumtail
