#pragma once

#include <string_view>

namespace plumtail {

class Image;
class SkeletonView;
struct RoomItemInfo;

// Puts the pictures, icons and animations of room items into views.
class ImageLoader {
 public:
  ImageLoader() = delete;

  static void GetSprite(std::string_view name, Image& image);
  static void GetIcon(Image& image, std::string_view name);
  static void GetSkeleton(std::string_view name, SkeletonView& skeleton);
  // Lets presses land on the skeleton's hit box.
  static void GetPolygonCollider(SkeletonView& skeleton);
  // Gives the node the skeleton's bounds, leaving the figure where it stands.
  static void MatchRectTransformWithBounds(SkeletonView& skeleton);

  // Shows one item in whichever of the two views suits it, and hides the other. Both lie in one
  // holder, around whose middle the item takes up to 420 by 400 units; scale the holder to suit.
  static void SetImage(Image& image, SkeletonView& skeleton, const RoomItemInfo& info);
  static void SetUIPivotPoint(Image& image, const RoomItemInfo& info);
  static void SetUIPivotPoint(SkeletonView& skeleton, const RoomItemInfo& info);
};

}  // namespace plumtail
