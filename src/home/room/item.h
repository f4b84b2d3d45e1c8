#pragma once

#include <vector>

#include "core/player/room_item.h"
#include "engine/scene/component.h"

namespace plumtail {

class CatPoint;
class Image;
class ItemGrid;
class ItemParent;
class SkeletonView;
class Tile;

// A piece of furniture in the room. Its node stands on the centre of its anchor, the tile of its
// footprint that is nearest the viewer.
class Item final : public Component {
 public:
  Ref<ItemParent> Parent;
  RoomItemInfo Info;
  // A higher one is drawn in front.
  int Order = 0;
  // Of its anchor, when it was last installed.
  Point Position;

  // Neither installs the piece.
  void Init(RoomItemType type, const RoomItemData& data, const Tile& tile,
            Callback<Item&> onOnClick);
  void Init(RoomItemType type, int id, const Tile& tile, Callback<Item&> onOnClick);

  // As it is turned now.
  plumtail::Size Size() const { return Info.Size; }
  bool Flipped() const { return flipped_; }
  // Empty until it is installed.
  Ref<Tile> GetMainTile() const;
  // Whether installing it there would change nothing.
  bool SameTile(const Tile& tile) const;

  // --- Carrying

  // Picks it up.
  void ControlSelect();
  void Flip();
  void MoveToTile(const Tile& tile);
  // Puts it down. The caller has checked that it fits.
  void Install(const Tile& tile);
  // Puts it back as it was.
  void CancelMove();
  void LeaveTiles();

  // --- Depth

  // How many steps its anchor lies from the far corner.
  int FureOrder() const;
  void SortItemAlone();
  void SortItemCompare();

  // --- Showing and touching

  void ShowItem(bool active);
  // Whether presses land on it.
  void ActiveEvent(bool active);
  // Without handlers, a drag that starts on the piece scrolls the room.
  void SetDragHandlers(Callback<Vec2> onBeginDrag, Callback<> onEndDrag);
  void OnClick() { Call(onOnClick_, *this); }
  void OnBeginDrag(Vec2 pressed_at) { Call(onBeginDrag_, pressed_at); }
  void OnEndDrag() { Call(onEndDrag_); }

  // Offers the cats its seats. The house on the map leaves out the high ones.
  void CreateCatPoints(bool inTown);

 private:
  void OnCreate() override;
  void SetImage();
  void SetTransform(const Tile& tile);
  static void SetCatPoint(const Row& row, CatPoint& point);
  void AlignChildren(const CatPoint& child);

  Ref<ItemGrid> GridCollider_;
  Ref<Image> Sprite_;
  Ref<SkeletonView> Skeleton_;
  Ref<Node> CatPoints_;

  Callback<Item&> onOnClick_;
  Callback<Vec2> onBeginDrag_;
  Callback<> onEndDrag_;

  // The anchor first.
  std::vector<Ref<Tile>> currentTiles_;
  bool flipped_ = false;
  // As it was last installed.
  bool flippedOrigin_ = false;
};

}  // namespace plumtail
