/*
 * Fills the shared nodes of the item windows: icons, counts, prices and pictures. The picture
 * functions load a piece as an image or a skeleton, measure what of it shows, and then scale and
 * shift its panel to centre that. The measuring needs the piece loaded first, and a piece with
 * empty bounds leaves the panel's scale and position as they were.
 */
#include "home/items/item_display.h"

#include <algorithm>

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/room/image_loader.h"

namespace plumtail {
namespace {

constexpr TextId kOwned{"156"};
constexpr TextId kEnough{"count_text_ok"};
constexpr TextId kTooFew{"count_text_no"};
constexpr TextId kFootprint{"232"};
constexpr TextId kComfort{"277"};

// What the view that is in use covers, in the space of its parent.
Rect ShownBounds(const Image& image, const SkeletonView& skeleton) {
  // The skeleton counts only while its view is active and holds one. Otherwise the image's node is
  // measured.
  const bool is_animated = skeleton.IsActive() && skeleton.GetSkeleton();
  const Node& node = is_animated ? skeleton.Owner() : image.Owner();
  const Rect bounds = Transform::Of(node.Position(), 0, node.scale)
                          .Bounds(is_animated ? skeleton.GetSkeleton()->bounds : node.LocalRect());
  // The piece stands on x = 0. What an oblong one's sprite has more of on one side is blank.
  const float reach = std::min(-bounds.min.x, bounds.max.x);
  // The narrower side sets the reach on both sides. Bounds from x = -40 to 60 give a reach of 40,
  // so the result runs from -40 to 40 and the 20 on the right are left out.
  return {{-reach, bounds.min.y}, {reach, bounds.max.y}};
}

}  // namespace

// Callers also use the word as the name of the price icon, so changing one changes the sprite that
// is looked up. The views point at literals and can be kept.
std::string_view CurrencyOf(RoomItemPriceType type) {
  if (type == RoomItemPriceType::NONE) return "none";
  return type == RoomItemPriceType::CASH ? "cash" : "heart";
}

int UnplacedCount(const RoomItemInfo& info) {
  return RoomItemInventory::GetInventoryItemCount(info.ItemType, info.Id);
}

std::string OwnedText(int count) { return Text(kOwned, count); }

std::string HaveAndNeedText(int owned, int needed) {
  // Formatted twice, so that a table may write a brace in these two texts as four.
  return Format(Text(owned < needed ? kTooFew : kEnough, owned, needed));
}

void ShowItemIcon(const Node& root, std::string_view image, std::string_view icon) {
  root.Find<Image>(image)->SetSprite(MainSystem::Instance().SpriteIcons(icon));
}

void ShowPieceSummary(const Node& root, const RoomItemInfo& info) {
  // Only an ITEM has a footprint. For the other types the text is emptied and its tag hidden,
  // which also clears what a reused row showed before.
  const bool has_footprint = info.ItemType == RoomItemType::ITEM;
  ImageLoader::GetIcon(*root.Find<Image>("Sprite"), info.IconName);
  root.Find("IconRare")->SetActive(info.IsRare);
  root.Find<Label>("Name")->SetText(info.ItemName);
  root.Find<Label>("Size")->SetText(has_footprint ? Format("{0}x{1}", info.Size.X, info.Size.Y)
                                                  : "");
  root.Find("SizeTag")->SetActive(has_footprint);
}

namespace {

// Sets the piece in its panel and answers what of it shows, unscaled.
Rect LoadPiece(Node& panel, const RoomItemInfo& info) {
  Image& image = *panel.Find<Image>("IconSprite");
  SkeletonView& skeleton = *panel.Find<SkeletonView>("IconSkeleton");
  ImageLoader::SetImage(image, skeleton, info);
  return ShownBounds(image, skeleton);
}

void Magnify(Node& panel, const Rect& bounds, float magnification) {
  panel.scale = Vec2(magnification);
  // Scaling moves the centre too, so the shift is scaled with it. A centre at (10, 40) and a
  // magnification of 1.5 give the position (-15, -60), which brings the centre to the panel's
  // origin.
  panel.SetPosition(-bounds.Center() * panel.scale);
}

}  // namespace

void ShowPiecePicture(const Node& root, const RoomItemInfo& info, float magnification) {
  Node& panel = *root.Find("Panel");
  const Rect bounds = LoadPiece(panel, info);
  if (bounds.IsEmpty()) return;
  // How many times the piece fits its frame on each axis; the empty check above keeps this from
  // dividing by zero. A piece of 100x100 in a frame of 200x100 gives (2, 1), so a requested 1.5 is
  // cut to 1.
  const Vec2 room = panel.Parent()->Size() / bounds.Size();
  Magnify(panel, bounds, std::min({magnification, room.x, room.y}));
}

Vec2 ShowPieceMagnified(const Node& root, const RoomItemInfo& info, float magnification) {
  Node& panel = *root.Find("Panel");
  const Rect bounds = LoadPiece(panel, info);
  // A zero size tells the caller that there was nothing to magnify.
  if (bounds.IsEmpty()) return {};
  Magnify(panel, bounds, magnification);
  return bounds.Size() * magnification;
}

void ShowPiecePortrait(const Node& root, const RoomItemInfo& info) {
  ShowPiecePicture(root, info);
  root.Find("IconRare")->SetActive(info.IsRare);
  root.Find<Label>("TextComfort")->SetText(Text(kComfort, info.Score));
  root.Find<Label>("TextSize")->SetText(Text(kFootprint, info.Size.X, info.Size.Y));
  root.Find("SizeFact")->SetActive(info.ItemType == RoomItemType::ITEM);
}

}  // namespace plumtail
