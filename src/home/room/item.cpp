/*
 * Runs one piece of furniture in the room: its look, its side, the tiles it takes, its draw order,
 * its touches and its places for cats. Init loads the look and moves the piece to a tile, but
 * takes no tiles. Install takes them, and makes the present place and side the ones to return to.
 * From ControlSelect until the next Install the old tiles stay in currentTiles_, so that
 * CancelMove can go back to them.
 */
#include "home/room/item.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/player/room_cat_inventory.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drag_area.h"
#include "engine/widgets/image.h"
#include "home/room/image_loader.h"
#include "home/room/item_grid.h"
#include "home/room/item_parent.h"
#include "home/room/tile_grid.h"

namespace plumtail {
namespace {

// Leaves room between two rows of tiles for the pieces that are raised above a neighbour.
constexpr int kOrdersPerRow = 50;

}  // namespace

void Item::OnCreate() {
  GridCollider_ = Find<ItemGrid>("GridCollider");
  Sprite_ = Find<Image>("Sprite");
  Skeleton_ = Find<SkeletonView>("Skeleton");
  CatPoints_ = Find("CatPoints");

  OnTap(*this, "SpriteTouch", [this] { OnClick(); });
  DragArea& drags = *Find<DragArea>("SpriteTouch");
  // Drags stay off until SetDragHandlers brings a handler for their start.
  drags.accepts_drags = false;
  drags.on_start = [this](Vec2 pressed_at) { OnBeginDrag(pressed_at); };
  drags.on_end = [this] { OnEndDrag(); };
}

void Item::Init(RoomItemType type, const RoomItemData& data, const Tile& tile,
                Callback<Item&> onOnClick) {
  // The piece starts unflipped, and SetTransform turns it once if the saved side is the flipped
  // one. After that both flags agree.
  flipped_ = false;
  flippedOrigin_ = data.Flipped;
  Init(type, data.Id, tile, std::move(onOnClick));
}

void Item::Init(RoomItemType type, int id, const Tile& tile, Callback<Item&> onOnClick) {
  onOnClick_ = std::move(onOnClick);
  Info = RoomItemInfo(type, id);
  Owner().name = Info.ImageName;
  GridCollider_->Init(Info.Size, *tile.Parent);
  SetImage();
  SetTransform(tile);
}

void Item::SetImage() {
  ShowItem(true);
  if (Info.Resource == RoomItemImageType::SKELETON) {
    ImageLoader::GetSkeleton(Info.ImageName, *Skeleton_);
    ImageLoader::GetPolygonCollider(*Skeleton_);
    ImageLoader::MatchRectTransformWithBounds(*Skeleton_);
  } else {
    ImageLoader::GetSprite(Info.ImageName, *Sprite_);
    Sprite_->UseNativeSize();
  }
}

void Item::SetTransform(const Tile& tile) {
  if (flippedOrigin_) Flip();
  MoveToTile(tile);
}

// CancelMove uses this tile as the anchor, so it relies on GetNeighboringTiles listing the anchor
// first.
Ref<Tile> Item::GetMainTile() const {
  return currentTiles_.empty() ? nullptr : currentTiles_.front();
}

bool Item::SameTile(const Tile& tile) const {
  // A piece that was turned around on its own tile counts as changed. One that was never installed
  // has no main tile, and matches none.
  return GetMainTile() && &*GetMainTile() == &tile && flipped_ == flippedOrigin_;
}

void Item::ControlSelect() {
  ShowItem(true);
  Parent->MoveFrontItem(*this);
  // The tiles only stop showing as taken; they still point to this item until LeaveTiles.
  for (const Ref<Tile>& tile : currentTiles_) tile->ItemIsOn(false);
  GridCollider_->SetActive(true);
}

// Turns the picture and the footprint together. CancelMove counts on a second call undoing the
// first.
void Item::Flip() {
  flipped_ = !flipped_;
  Owner().scale.x = flipped_ ? -1 : 1;
  Info.Size.Flip();
}

void Item::MoveToTile(const Tile& tile) { Owner().SetPosition(tile.Vector); }

// Does not move the node. Call MoveToTile first, as CancelMove does, because the draw order is
// worked out from the node's position.
void Item::Install(const Tile& tile) {
  flippedOrigin_ = flipped_;
  GridCollider_->SetActive(false);
  // The old tiles are let go before the new ones are claimed. A piece moved by one tile may keep
  // some of them, and freeing those afterwards would leave them empty under it.
  LeaveTiles();
  Position = tile.Position;
  currentTiles_ = tile.GetNeighboringTiles(Size());
  for (const Ref<Tile>& covered : currentTiles_) {
    covered->Item = *this;
    covered->ItemIsOn(true);
  }
  SortItemAlone();
}

// Needs a piece that has been installed, since the way back starts from its main tile. The side is
// restored before Install, which would otherwise save the rejected side as the new one.
void Item::CancelMove() {
  if (flipped_ != flippedOrigin_) Flip();
  const Tile& anchor = *GetMainTile();
  MoveToTile(anchor);
  Install(anchor);
}

void Item::LeaveTiles() {
  for (const Ref<Tile>& tile : std::exchange(currentTiles_, {})) {
    tile->Item = nullptr;
    tile->ItemIsOn(false);
  }
}

int Item::FureOrder() const {
  // The lower a piece stands, the higher its number: three tile heights below the offset gives 3.
  return -RoundToInt((Owner().Position().y - TileEditor::yOffset) / TileEditor::height);
}

void Item::SortItemAlone() {
  // Row 3 starts at 150 and row 4 at 200, so a piece in row 3 can be raised up to 149 + 50 = 199
  // and still stay behind row 4.
  Order = kOrdersPerRow * FureOrder();
  SortItemCompare();
}

void Item::SortItemCompare() { Parent->OrderItem(*this, Order); }

void Item::ShowItem(bool active) {
  Sprite_->SetActive(active && Info.Resource == RoomItemImageType::SPRITE);
  Skeleton_->SetActive(active && Info.Resource == RoomItemImageType::SKELETON);
}

void Item::ActiveEvent(bool active) {
  Sprite_->hit = active ? Image::Hit::OpaquePixels : Image::Hit::Nowhere;
  Skeleton_->takes_hits = active;
}

void Item::SetDragHandlers(Callback<Vec2> onBeginDrag, Callback<> onEndDrag) {
  // The handler is tested before it is moved from on the next line. An empty one turns dragging
  // off.
  Find<DragArea>("SpriteTouch")->accepts_drags = bool(onBeginDrag);
  onBeginDrag_ = std::move(onBeginDrag);
  onEndDrag_ = std::move(onEndDrag);
}

void Item::CreateCatPoints(bool inTown) {
  const Rows* rows = Db().DB_RoomItemPointByItemID.Find(Info.Id);
  if (!rows) return;
  for (const Row& row : *rows) {
    if (inTown && row["show_in_town"] == "n") continue;
    // Rows with the same group share one CatPoint: the groups a, a, b make two, the first with two
    // points. Only a new group is registered and put in order.
    if (const Ref<Node> group = CatPoints_->TryFind(row["group"])) {
      SetCatPoint(row, *group->Require<CatPoint>());
      continue;
    }
    CatPoint& point = *CatPoints_->AddChild(row["group"])->Add<CatPoint>();
    RoomCatInventory::AddCatPoint(point);
    SetCatPoint(row, point);
    // Comes after SetCatPoint, because the order is taken from the group's first point. Later rows
    // are appended and leave that point as it is.
    AlignChildren(point);
  }
}

void Item::SetCatPoint(const Row& row, CatPoint& point) {
  const std::vector<std::string> numbers = Split(row["point"], '_');
  if (numbers.size() != 2) row.Fail("point", "is not two numbers joined by \"_\"");
  // "30_-12" becomes the point (30, -12). The three lists grow together, so one index stands for
  // the same row in each.
  point.PointList.emplace_back(ParseFloat(numbers[0]), ParseFloat(numbers[1]));
  point.Flips.push_back(row["flip"] == "y");
  point.AnimationArrayList.push_back(row.List("animation"));
}

// A cat that sits lower on the screen is drawn in front.
void Item::AlignChildren(const CatPoint& child) {
  // The new group's index is the number of groups higher up. With others at y 40 and 10, one at 20
  // gets index 1, between them. The comparison is strict, so the group does not count itself.
  const auto is_behind = [&](const Ref<Node>& group) {
    return group->Require<CatPoint>()->GetPoint(0).y > child.GetPoint(0).y;
  };
  child.Owner().SetSiblingIndex(
      static_cast<int>(std::ranges::count_if(CatPoints_->Children(), is_behind)));
}

}  // namespace plumtail
