/*
 * Edits the player's room and sells and buys room items. Each call describes the change in a
 * request and gives SendRoomRequest a lambda that makes the same change locally once the server
 * accepts. A furniture piece or covering is either in use or in storage, so a lambda that puts it
 * in one place also takes it out of the other. Selling and buying change the storage and the
 * balances together.
 */
#include "net/calls/ajax_room.h"

#include <fmt/format.h>

#include "core/player/room_item_inventory.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/room.h"
#include "schema/messages/shop.h"

namespace plumtail {
namespace {

// The common way out for the calls below, so that they all use the same logging option.
void SendRoomRequest(const auto& request, Callback<bool> done, auto apply) {
  Send(request, std::move(done), apply, {.log = AnswerLog::Always});
}

// Both id and tile must match, because copies of one piece of furniture can stand on several
// tiles. The result is a reference, so assigning to it changes the placed piece itself. A missing
// piece throws std::out_of_range.
RoomItemData& PlacedPiece(int id, int index) {
  for (RoomItemData& piece : RoomItemInventory::OnMap()) {
    if (piece.Id == id && piece.Index == index) return piece;
  }
  throw std::out_of_range(fmt::format("Furniture {} does not stand on tile {}", id, index));
}

UserInteriorInstallPaperRoomRequest CoverRequest(RewardTypes type, InstallPaperTypes surface,
                                                 int before, int after) {
  return {.InstallType = type,
          .InstallPaperType = static_cast<int32_t>(surface),
          .BeforeId = before,
          .AfterId = after};
}

// The old covering goes into storage, and the new one comes out of it.
void Exchange(RoomItemType type, int before, int after) {
  // An id of 0 moves nothing on its side. Going from 5 to 8 stores one 5 and takes out one 8;
  // going from 0 to 8 only takes out the 8.
  if (before != 0) RoomItemInventory::AddItemToInventory(type, before, 1);
  if (after != 0) RoomItemInventory::RemoveItemFromInventory(type, after, 1);
}

}  // namespace

void Ajax_RoomEdit::MapToInventory(int id, int index, bool flipped, Callback<bool> resultHandler) {
  // Item 0 tells the server to clear the tile.
  const UserInteriorInstallFurnitureRoomRequest request{
      .InstallType = RewardTypes::FURNITURE, .RoomIndex = index, .ItemId = 0, .IsReverse = flipped};
  SendRoomRequest(request, resultHandler, [=] {
    RoomItemInventory::RemoveItemFromMap(id, index);
    RoomItemInventory::AddItemToInventory(RoomItemType::ITEM, id, 1);
  });
}

void Ajax_RoomEdit::InventoryToMap(int id, int index, bool flipped, Callback<bool> resultHandler) {
  const UserInteriorInstallFurnitureRoomRequest request{.InstallType = RewardTypes::FURNITURE,
                                                        .RoomIndex = index,
                                                        .ItemId = id,
                                                        .IsReverse = flipped};
  // One copy leaves storage for the one that is placed, the reverse of MapToInventory.
  SendRoomRequest(request, resultHandler, [=] {
    RoomItemInventory::RemoveItemFromInventory(RoomItemType::ITEM, id, 1);
    RoomItemInventory::AddItemToMap(id, index, flipped);
  });
}

void Ajax_RoomEdit::MapToMap(int id, int beforeIndex, int afterIndex, bool flipped,
                             Callback<bool> resultHandler) {
  const UserInteriorFurnitureRoomMoveRequest request{.BeforeRoomIndex = beforeIndex,
                                                     .ItemId = id,
                                                     .IsReverse = flipped,
                                                     .AfterRoomIndex = afterIndex};
  SendRoomRequest(request, resultHandler, [=] {
    // Overwrites the record where it is, so storage is not involved. Equal indexes turn the piece
    // on its own tile.
    PlacedPiece(id, beforeIndex) = {.Index = afterIndex, .Id = id, .Flipped = flipped};
  });
}

void Ajax_RoomEdit::SaveWall(int id, int index, Callback<bool> resultHandler) {
  const bool is_left = index == RoomItemInventory::kLeftWall;
  // A lambda and not a stored id, so that the paper is read afresh at each call: once for the
  // request's BeforeId and again when the answer comes. Any index but kLeftWall means the right
  // wall.
  const auto paper = [is_left] {
    return is_left ? RoomItemInventory::WallLeft : RoomItemInventory::WallRight;
  };
  const auto wall = is_left ? InstallPaperTypes::WALLPAPER1 : InstallPaperTypes::WALLPAPER2;
  SendRoomRequest(CoverRequest(RewardTypes::WALLPAPER, wall, paper(), id), resultHandler, [=] {
    // Must run before SetWall. Afterwards paper() would return the new id, and the old paper would
    // not go back into storage.
    Exchange(RoomItemType::WALL, paper(), id);
    RoomItemInventory::SetWall(id, index);
  });
}

void Ajax_RoomEdit::SaveFloor(int id, Callback<bool> resultHandler) {
  const auto request =
      CoverRequest(RewardTypes::AREA, InstallPaperTypes::AREA, RoomItemInventory::Floor, id);
  SendRoomRequest(request, resultHandler, [id] {
    // Floor is read when the answer comes, and it must be read before SetFloor replaces it.
    Exchange(RoomItemType::FLOOR, RoomItemInventory::Floor, id);
    RoomItemInventory::SetFloor(id);
  });
}

void Ajax_RoomInven::SellItem(const RoomItemInfo& item, int count, Callback<bool> resultHandler) {
  const bool for_hearts = item.SellPriceType == RoomItemPriceType::HEART;
  // The takings are worked out here, sent as AcquireCount and credited unchanged on acceptance: 3
  // items at 40 give 120. Any price type but HEART pays in stars.
  const RewardItem takings{for_hearts ? RewardTypes::HEART : RewardTypes::STAR, 0,
                           count * item.SellPrice};
  const UserInteriorItemSellSingleRequest request{.SellType = RewardTypeOf(item.ItemType),
                                                  .ItemId = item.Id,
                                                  .ItemCount = count,
                                                  .AcquireType = takings.RewardType,
                                                  .AcquireCount = takings.ItemCount,
                                                  .HaveStar = State().User.Cash,
                                                  .HaveHeart = State().User.Heart};
  SendRoomRequest(request, resultHandler, [=] {
    RoomItemInventory::RemoveItemFromInventory(item.ItemType, item.Id, count);
    Credit(takings);
  });
}

void Ajax_RoomStore::BuyItem(const RoomItemInfo& item, int count, Callback<bool> resultHandler) {
  const bool for_stars = item.BuyPriceType == RoomItemPriceType::CASH;
  // The other overload takes the price of the whole purchase, so 2 items at 150 are passed as 300.
  BuyItem(item, for_stars ? kStarWord : kHeartWord, count * item.BuyPrice, count, resultHandler);
}

void Ajax_RoomStore::BuyItem(const RoomItemInfo& item, std::string_view priceType, int price,
                             int count, Callback<bool> resultHandler) {
  // Any word but kStarWord means hearts, so unlike in a trade an unknown word does not make the
  // purchase free.
  const auto currency = priceType == kStarWord ? ShopInteriorTypes::STAR : ShopInteriorTypes::HEART;
  const BuyShopInteriorItemRequest request{
      .InteriorItemList = {{RewardTypeOf(item.ItemType), item.Id, count, currency, price}},
      .Star = State().User.Cash,
      .Heart = State().User.Heart};
  SendRoomRequest(request, resultHandler, [=](const auto& answer) {
    RoomItemInventory::AddItemToInventory(item.ItemType, item.Id, count);
    // The balances come from the answer and the price is not subtracted locally, whereas SellItem
    // credits its own sum.
    TakeBalances(answer);
  });
}

}  // namespace plumtail
