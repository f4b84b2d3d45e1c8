#pragma once

#include <string_view>

#include "net/calls/ajax.h"

namespace plumtail {

struct RoomItemInfo;

// Furnishing the room. A piece is named by its furniture id and the index of its main tile.
class Ajax_RoomEdit final : public Ajax {
 public:
  static void MapToInventory(int id, int index, bool flipped, Callback<bool> resultHandler);
  static void InventoryToMap(int id, int index, bool flipped, Callback<bool> resultHandler);
  // Moves or flips a placed piece.
  static void MapToMap(int id, int beforeIndex, int afterIndex, bool flipped,
                       Callback<bool> resultHandler);

  // Index 0 is the left wall and 1 the right. Id 0 leaves it bare; what was there is kept.
  static void SaveWall(int id, int index, Callback<bool> resultHandler);
  static void SaveFloor(int id, Callback<bool> resultHandler);
};

// Selling room items that are not placed.
class Ajax_RoomInven final : public Ajax {
 public:
  static void SellItem(const RoomItemInfo& item, int count, Callback<bool> resultHandler);
};

// Buying room items.
class Ajax_RoomStore final : public Ajax {
 public:
  // At the item's own price.
  static void BuyItem(const RoomItemInfo& item, int count, Callback<bool> resultHandler);
  // At a price for the whole count: in stars when the type is "cash", else in hearts.
  static void BuyItem(const RoomItemInfo& item, std::string_view priceType, int price, int count,
                      Callback<bool> resultHandler);
};

}  // namespace plumtail
