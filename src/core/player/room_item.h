#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/data/row.h"
#include "schema/enums.h"

namespace plumtail {

// The room is a square of this many tiles a side.
inline constexpr int32_t kRoomSide = 7;

// Furniture, wall paper or flooring.
enum class RoomItemType : int32_t { ITEM = 1, WALL = 2, FLOOR = 3 };
enum class RoomItemImageType : int32_t { SPRITE = 0, SKELETON = 1 };
enum class RoomItemPriceType : int32_t { NONE = 0, HEART = 1, CASH = 2 };

// None for a reward that is not a room item.
std::optional<RoomItemType> RoomItemTypeOf(RewardTypes reward);
RewardTypes RewardTypeOf(RoomItemType type);

// The rows of that type's table.
const Lookup<Row>& RoomItemRows(RoomItemType type);

// A footprint, in tiles.
struct Size {
  int32_t X = 0;
  int32_t Y = 0;

  void Flip() { std::swap(X, Y); }
  bool operator==(const Size&) const = default;
};

// A tile.
struct Point {
  int32_t X = 0;
  int32_t Y = 0;

  std::string ToString() const;
  bool operator==(const Point&) const = default;
};

// A placed piece of furniture.
struct RoomItemData {
  int32_t Index = 0;  // Of its anchor tile: 7 * Y + X.
  int32_t Id = 0;
  bool Flipped = false;

  Point GetPosition() const { return {Index % kRoomSide, Index / kRoomSide}; }
  // False for a piece that the tables lack or that leaves the grid. It is not to be drawn.
  bool FitsRoom() const;
};

// What the tables say about one room item.
struct RoomItemInfo {
  RoomItemInfo() = default;
  // Throws DataError.
  RoomItemInfo(RoomItemType type, int32_t id);

  int32_t Id = 0;
  RoomItemType ItemType = RoomItemType::ITEM;
  int32_t SetId = 0;
  std::string ItemName;
  plumtail::Size Size;  // 0 by 0 for walls and floors.
  RoomItemImageType Resource = RoomItemImageType::SPRITE;
  std::string ImageName;
  std::string IconName;
  bool IsRare = false;
  int32_t Score = 0;  // Comfort points.

  RoomItemPriceType BuyPriceType = RoomItemPriceType::NONE;
  int32_t BuyPrice = 0;
  bool isSell = false;
  RoomItemPriceType SellPriceType = RoomItemPriceType::NONE;
  int32_t SellPrice = 0;

  // TradeCount of these give TradeItemCount of the furniture TradeItemID.
  bool isTrade = false;
  int32_t TradeCount = 0;
  RoomItemType TradeItemType = RoomItemType::ITEM;
  int32_t TradeItemID = 0;
  int32_t TradeItemCount = 0;
  std::string TradePriceType;
  int32_t TradePrice = 0;

  bool isInstall = true;  // Whether a prize offers to be placed at once.
};

}  // namespace plumtail
