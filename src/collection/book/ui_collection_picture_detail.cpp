/*
 * Shows one picture group: its picture or a lock, and below it a row of cat variants for each of
 * the group's pictures that has some. ShowCollectionDetail settles whether the group is collected,
 * and that answer governs the picture, the lock and the variant slots alike. The full-screen
 * button passes on whatever layers the picture view holds at that moment.
 */
#include "collection/book/ui_collection_picture_detail.h"

#include <algorithm>

#include "collection/book/album_entry.h"
#include "collection/book/ui_logo_image_controll.h"
#include "collection/picture/picture_composition.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "ui/interface_manager.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

// The kind of picture that the full-screen view shows without a badge.
constexpr char kPlainPicture[] = "1";
constexpr float kLargestVariant = 190;

// Joins the picture's cat layers into one list, layer after layer. A variant that stands in two
// layers is listed twice.
Rows VariantsOf(const Row& picture) {
  Rows variants;
  for (const Rows& layer : CatLayers(picture["id"])) {
    variants.insert(variants.end(), layer.begin(), layer.end());
  }
  return variants;
}

// Scales by the longer side and keeps the proportions: 380 by 190 is halved to 190 by 95. The cap
// of 1 keeps small sprites from being enlarged, so 100 by 50 stays as it is.
Vec2 Fitted(Vec2 size) { return size * std::min(1.f, kLargestVariant / std::max(size.x, size.y)); }

}  // namespace

void Interface_Manager::OpenCollectionPictureDetail(const std::string& groupID,
                                                    const PictureLayers& layers) {
  Push<UI_Collection_PictureDetail>("CollectionPictureDetail")
      ->ShowCollectionDetail(groupID, layers);
}

void UI_Collection_PictureDetail::OnCreate() {
  ImageLayers_ = Find<LayeredPicture>("ImageLayers");
  OnTap(*this, "ButtonFullScreen", [this] { OnClick_Detail(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Collection_PictureDetail::ShowCollectionDetail(const std::string& groupID,
                                                       const PictureLayers& layers) {
  const Rows collected = CollectedPictures(groupID);
  const bool is_collected = !collected.empty();
  // For a group with nothing collected, the layers passed in are ignored and the view keeps what
  // it had.
  if (is_collected) {
    ImageLayers_->Layers = layers.empty() ? Thumbnail(collected.front()["id"]) : layers;
  }
  Find("MasterIcon")
      ->SetActive(is_collected && MainSystem::Instance().PictureCollectionMasterGroupID(groupID));
  Find("ImageGrid")->SetActive(is_collected);
  Find("ImageLock")->SetActive(!is_collected);

  // A post can lead here with a picture that the album leaves out.
  const Rows* pictures = Db().DB_PictureByGroupID.Find(groupID);
  // CollectedPictures finds nothing for such a group either, so the lock is already up; just the
  // logo and the variants are skipped.
  if (!pictures) return;
  Find<UI_LogoImageControll>("PartnerLogo")->InitLogoImage(pictures->front()["id"]);
  ListVariants(*pictures, is_collected);
}

void UI_Collection_PictureDetail::ListVariants(const Rows& pictures, bool is_collected) {
  Node& list = Find<ScrollView>("CatList")->Content();
  for (const Row& picture : pictures) {
    const Rows variants = VariantsOf(picture);
    if (variants.empty()) continue;
    // The line goes between rows, never above the first: in a list that starts empty, three rows
    // get two lines.
    if (!list.Children().empty()) Instantiate("CatListLine", list);
    const Ref<Node> row = Instantiate("CatListContent", list);
    for (const Row& variant : variants) {
      InitSlotItem(picture, is_collected, *Instantiate("CatVariantSlot", *row), variant);
    }
    // Hidden once there is a row, so the panel is left alone when none of the pictures has
    // variants.
    Find("emptyPanel")->SetActive(false);
  }
}

void UI_Collection_PictureDetail::InitSlotItem(const Row& picture, bool is_collected, Node& slot,
                                               const Row& variant) {
  // Variants are collected per picture, so the entry is made from both the picture's id and the
  // cat's.
  const std::string entry = CatCollectionEntry(picture["id"], CatCollectionId(variant));
  const bool is_seen = is_collected && IsInAlbum(entry, Enums::CollectionType::PictureCat);
  slot.name = variant["id"];
  slot.Find("ImageLock")->SetActive(!is_seen);
  slot.Find("rareIcon")->SetActive(picture["rare"] == kRarePicture);
  slot.Find("eventIcon")->SetActive(picture["rare"] == kEventPicture);

  const auto icon = slot.Find<Image>("ItemIcon");
  icon->SetActive(is_seen);
  icon->SetSprite(MainSystem::Instance().SpritePicture(variant["sprite_name"]));
  // The size can be worked out only from a sprite, and there may be none under that name.
  if (icon->GetSprite()) icon->Owner().SetSize(Fitted(icon->GetSprite()->Size()));
}

void UI_Collection_PictureDetail::OnClick_Detail() {
  PlaySE("touch");
  Ui().OpenFullScreenPicture(ImageLayers_->Layers, kPlainPicture);
}

}  // namespace plumtail
