/*
 * Answers the requests with which a player decorates a room: listing stock, changing papers,
 * placing, moving and selling pieces. A piece or paper is either in one of the player's stocks or
 * in the room, so each change of the room goes with a matching Add or Spend. PieceOn finds a piece
 * by its tile, and RequireFreeTile keeps two pieces from sharing one. A failed check throws
 * Refusal, which undoes what the request did before it, so handlers may mix checks and changes.
 */
#include <algorithm>

#include "schema/messages/room.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

// Tiles are numbered from 0 to 48.
constexpr int32_t kTileCount = 7 * 7;

auto PieceOn(Room& room, int32_t tile) {
  // Gives end() for an empty tile, which callers must test before use. The iterator points into
  // `placed`, so a push_back or erase there makes it invalid.
  return std::ranges::find(room.placed, tile, &RoomInteriorItem::Index);
}

// Footprints are the editor's business; here a piece is known by its main tile.
void RequireFreeTile(Room& room, int32_t tile) {
  Require(tile >= 0 && tile < kTileCount);
  Require(PieceOn(room, tile) == room.placed.end(), Result::AlreadyTaken);
}

template <typename Response>
void DescribePapers(const Room& room, Response& response) {
  response.WallPaper1 = room.left_wall;
  response.WallPaper2 = room.right_wall;
  response.Area = room.floor;
}

void ListStock(Visit& visit, const UserInteriorItemInventoryRequest&,
               UserInteriorItemInventoryResponse& response) {
  // What hangs or stands in the room is not counted here, since installing it took it out of these
  // stocks.
  response.UserFurnitureInventoryList = visit.player.furniture;
  response.UserWallPaperInventoryList = visit.player.wall_papers;
  response.UserAreaInventoryList = visit.player.floors;
}

void DescribeRoom(Visit& visit, const UserInteriorRoomRequest&,
                  UserInteriorRoomResponse& response) {
  response.UserRoomInteriorItemList = visit.player.room.placed;
  DescribePapers(visit.player.room, response);
}

// 0 is the bare wall or floor.
void Exchange(int32_t& installed, int32_t wanted, Stock& stock) {
  // The old paper goes back first, so that the same one can be chosen again with none left in
  // stock: with 5 installed and 5 wanted, its count goes from 0 to 1 and back to 0.
  if (installed != 0) Add(stock, installed, 1);
  if (wanted != 0) Spend(stock, wanted, 1);
  installed = wanted;
}

void InstallPaper(Visit& visit, const UserInteriorInstallPaperRoomRequest& request,
                  UserInteriorInstallPaperRoomResponse& response) {
  Player& player = visit.player;
  // The type arrives as a plain number, and one that matches no case ends in the refusal below.
  // Both walls draw on the same stock, the floor on its own.
  switch (static_cast<InstallPaperTypes>(request.InstallPaperType)) {
    case InstallPaperTypes::WALLPAPER1:
      Exchange(player.room.left_wall, request.AfterId, player.wall_papers);
      break;
    case InstallPaperTypes::WALLPAPER2:
      Exchange(player.room.right_wall, request.AfterId, player.wall_papers);
      break;
    case InstallPaperTypes::AREA:
      Exchange(player.room.floor, request.AfterId, player.floors);
      break;
    default:
      throw Refusal(Result::InvalidInput);
  }
  DescribePapers(player.room, response);
}

void TakeBack(Player& player, int32_t tile) {
  const auto piece = PieceOn(player.room, tile);
  Require(piece != player.room.placed.end(), Result::NotFound);
  // The id is read before the erase, which ends the iterator's life.
  Add(player.furniture, piece->ItemId, 1);
  player.room.placed.erase(piece);
}

void InstallFurniture(Visit& visit, const UserInteriorInstallFurnitureRoomRequest& request,
                      UserInteriorInstallFurnitureRoomResponse&) {
  Player& player = visit.player;
  // Item 0 means that the tile is to be cleared, and its piece returns to the stock.
  if (request.ItemId == 0) return TakeBack(player, request.RoomIndex);
  RequireFreeTile(player.room, request.RoomIndex);
  Spend(player.furniture, request.ItemId, 1);
  player.room.placed.push_back({request.RoomIndex, request.ItemId, request.IsReverse});
}

void MoveFurniture(Visit& visit, const UserInteriorFurnitureRoomMoveRequest& request,
                   UserInteriorFurnitureRoomMoveResponse&) {
  Room& room = visit.player.room;
  const auto piece = PieceOn(room, request.BeforeRoomIndex);
  Require(piece != room.placed.end() && piece->ItemId == request.ItemId, Result::NotFound);
  // A piece that is only turned keeps its tile, and the check would find the piece itself there
  // and refuse. Turning on tile 10 sends 10 as both indexes.
  if (request.AfterRoomIndex != piece->Index) RequireFreeTile(room, request.AfterRoomIndex);
  piece->Index = request.AfterRoomIndex;
  piece->IsReverse = request.IsReverse;
}

void SellRoomItem(Visit& visit, const UserInteriorItemSellSingleRequest& request,
                  UserInteriorItemSellSingleResponse&) {
  // Grant knows more kinds of reward, such as items and post slots, so the two currencies are
  // singled out here.
  Require(request.AcquireType == RewardTypes::STAR || request.AcquireType == RewardTypes::HEART);
  Spend(RoomStock(visit.player, request.SellType), request.ItemId, request.ItemCount);
  visit.Grant({.RewardType = request.AcquireType, .ItemCount = request.AcquireCount});
}

}  // namespace

void ServeRoomPages(PageTable& pages) {
  pages.Serve(ListStock, DescribeRoom, InstallPaper, InstallFurniture, MoveFurniture, SellRoomItem);
}

}  // namespace plumtail::server
