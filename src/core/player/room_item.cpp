/*
 * Links reward kinds, room item types and table rows, and tells whether a placed piece fits the
 * room grid. RoomItemTypeOf and RewardTypeOf are inverses for the three kinds of room reward, and
 * RoomItemRows picks the table from which the RoomItemInfo constructor copies one row. FootprintOf
 * reads the size of a furniture row for both that constructor and FitsRoom, so the two agree on
 * it.
 */
#include "core/player/room_item.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/data/lookups.h"

namespace plumtail {
namespace {

RoomItemPriceType PriceTypeOf(std::string_view word) {
  if (word == "none") return RoomItemPriceType::NONE;
  return word == "heart" ? RoomItemPriceType::HEART : RoomItemPriceType::CASH;
}

Size FootprintOf(const Row& furniture) {
  const std::vector<std::string> sides = Split(furniture["size"], 'x');
  const auto x = TryParseInt(sides.front());
  const auto y = TryParseInt(sides.back());
  // The number of sides is tested too, because "2x3x4" would otherwise pass as 2 by 4, and a lone
  // "3" as 3 by 3.
  if (sides.size() != 2 || !x || !y) furniture.Fail("size", "a size is written as in 2x3");
  return {*x, *y};
}

}  // namespace

std::optional<RoomItemType> RoomItemTypeOf(RewardTypes reward) {
  if (reward == RewardTypes::FURNITURE) return RoomItemType::ITEM;
  if (reward == RewardTypes::WALLPAPER) return RoomItemType::WALL;
  if (reward == RewardTypes::AREA) return RoomItemType::FLOOR;
  return std::nullopt;
}

RewardTypes RewardTypeOf(RoomItemType type) {
  if (type == RoomItemType::ITEM) return RewardTypes::FURNITURE;
  return type == RoomItemType::WALL ? RewardTypes::WALLPAPER : RewardTypes::AREA;
}

const Lookup<Row>& RoomItemRows(RoomItemType type) {
  if (type == RoomItemType::ITEM) return Db().DB_RoomItemByID;
  return type == RoomItemType::WALL ? Db().DB_RoomWallByID : Db().DB_RoomFloorByID;
}

std::string Point::ToString() const { return Format("{0}, {1}", X, Y); }

bool RoomItemData::FitsRoom() const {
  const Row* furniture = Db().DB_RoomItemByID.Find(Id);
  // Valid indexes run from 0 to 48. GetPosition relies on this check, since a negative index would
  // give a negative coordinate.
  if (!furniture || Index < 0 || Index >= kRoomSide * kRoomSide) return false;
  Size size = FootprintOf(*furniture);
  if (Flipped) size.Flip();
  // A footprint reaches from its anchor towards tile (0, 0).
  const Point anchor = GetPosition();
  // Index 8 is tile (1, 1), so a 2x2 piece just fits there, while a 3x1 piece would leave the
  // grid.
  return size.X <= anchor.X + 1 && size.Y <= anchor.Y + 1;
}

RoomItemInfo::RoomItemInfo(RoomItemType type, int32_t id) : Id(id), ItemType(type) {
  const Row& row = RoomItemRows(type)[id];
  SetId = row.Int("set_id");
  ItemName = row["name"];
  if (type == RoomItemType::ITEM) Size = FootprintOf(row);
  if (row["resource_type"] != "sprite") Resource = RoomItemImageType::SKELETON;
  ImageName = row["resource"];
  IconName = "i_" + ImageName;
  IsRare = row.Has("rare") && row.Bool("rare");
  Score = row.Int("score");

  BuyPriceType = PriceTypeOf(row["price_type"]);
  BuyPrice = row.Int("price");
  SellPriceType = PriceTypeOf(row["sell_price_type"]);
  SellPrice = row.Int("sell_price");
  isSell = SellPriceType != RoomItemPriceType::NONE && SellPrice != 0;

  TradeCount = row.Int("trade_count");
  isTrade = TradeCount > 0;
  TradeItemID = row.Int("trade_item_id");
  TradeItemCount = row.Int("trade_item_count");
  TradePriceType = row["trade_price_type"];
  // The tables have no column of their own for it.
  TradePrice = SellPrice;

  // A table without this column means yes. Where the column exists, any value but "y" means no.
  isInstall = !row.Has("install") || row["install"] == "y";
}

}  // namespace plumtail
