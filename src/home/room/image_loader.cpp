/*
 * Loads the sprite, icon or skeleton of a room item by name and sets the pivots by which it
 * stands. SetImage shows an item by itself: it picks the view by the item's resource, loads into
 * it, and then places it by its footprint. GetPolygonCollider and MatchRectTransformWithBounds
 * read the loaded skeleton, so GetSkeleton has to run before them.
 */
#include "home/room/image_loader.h"

#include "base/log.h"
#include "core/main_system.h"
#include "core/player/room_item.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/image.h"
#include "home/room/tile_grid.h"

namespace plumtail {
namespace {

constexpr Vec2 kEmptySkeletonSize{50, 50};

// How far a footprint's middle lies to the right of its front corner.
float Lean(const RoomItemInfo& info) {
  // A 3 by 1 footprint leans one tile width to the right, a 1 by 3 one as far to the left, and a
  // square one not at all.
  return TileEditor::width / 2 * static_cast<float>(info.Size.X - info.Size.Y);
}

// Walls and floors are far larger than furniture, so they are shown smaller.
void StandForShowing(Node& node, RoomItemType type, float x) {
  constexpr float kSurfaceScale = 0.4f;
  const float y = type == RoomItemType::ITEM ? -90 : type == RoomItemType::WALL ? -120 : -80;
  node.scale = Vec2(type == RoomItemType::ITEM ? 1 : kSurfaceScale);
  node.SetPosition({x, y});
}

}  // namespace

void ImageLoader::GetSprite(std::string_view name, Image& image) {
  image.SetSprite(MainSystem::Instance().RoomSprite(name));
}

void ImageLoader::GetIcon(Image& image, std::string_view name) {
  image.SetSprite(MainSystem::Instance().RoomIcon(name));
}

void ImageLoader::GetSkeleton(std::string_view name, SkeletonView& skeleton) {
  skeleton.SetSkeleton(MainSystem::Instance().RoomSpine(name));
  skeleton.Play("animation");
}

void ImageLoader::GetPolygonCollider(SkeletonView& skeleton) {
  skeleton.takes_hits = skeleton.GetSkeleton() && !skeleton.GetSkeleton()->hit_polygon.empty();
  if (!skeleton.takes_hits) LogInfo("Slot is null");
}

void ImageLoader::MatchRectTransformWithBounds(SkeletonView& skeleton) {
  if (!skeleton.GetSkeleton()) return;
  const Rect& bounds = skeleton.GetSkeleton()->bounds;
  Node& node = skeleton.Owner();
  node.SetSize(bounds.IsEmpty() ? kEmptySkeletonSize : bounds.Size());
  // The pivot is the skeleton's own origin as a share of its bounds: a min of (-30, 0) and a size
  // of (60, 80) give (0.5, 0). Empty bounds take the middle, which also avoids a division by zero.
  node.place.pivot = bounds.IsEmpty() ? Vec2(0.5f) : -bounds.min / bounds.Size();
}

void ImageLoader::SetImage(Image& image, SkeletonView& skeleton, const RoomItemInfo& info) {
  const bool is_sprite = info.Resource == RoomItemImageType::SPRITE;
  image.SetActive(is_sprite);
  skeleton.SetActive(!is_sprite);
  if (is_sprite) {
    GetSprite(info.ImageName, image);
    SetUIPivotPoint(image, info);
  } else {
    GetSkeleton(info.ImageName, skeleton);
    SetUIPivotPoint(skeleton, info);
  }
}

void ImageLoader::SetUIPivotPoint(Image& image, const RoomItemInfo& info) {
  if (!image.GetSprite()) return;
  const Vec2 size = image.GetSprite()->Size();
  image.UseNativeSize();
  // The pivot is a share of the picture's size. With a width of 200 and a lean of 20, x is (100 +
  // 20) / 200 = 0.6.
  image.Owner().place.pivot = Vec2(size.x / 2 + Lean(info), TileEditor::height / 2) / size;
  StandForShowing(image.Owner(), info.ItemType, 0);
}

void ImageLoader::SetUIPivotPoint(SkeletonView& skeleton, const RoomItemInfo& info) {
  skeleton.Owner().place.pivot = {0.5f, 0};
  // The pivot stays at the middle of the figure's foot, so the lean is taken off the position
  // instead.
  StandForShowing(skeleton.Owner(), info.ItemType, -Lean(info));
}

}  // namespace plumtail
