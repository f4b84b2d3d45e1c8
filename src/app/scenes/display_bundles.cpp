/*
 * Pairs each bundle file with a function that puts its contents into MainSystem. Plain bundles
 * replace a lookup through Into; the title and the room cats need a choice or a renaming first.
 */
#include "app/scenes/display_bundles.h"

#include "base/format.h"
#include "base/languages.h"
#include "base/text.h"
#include "core/data/lookups.h"
#include "core/main_system.h"

namespace plumtail {
namespace {

// The function keeps a reference to the lookup, not a copy, so the lookup must outlive it.
auto Into(AssetList<Sprite>& lookup) {
  return [&lookup](const Bundle& bundle) { lookup = bundle.sprites; };
}

auto Into(AssetList<Skeleton>& lookup) {
  return [&lookup](const Bundle& bundle) { lookup = bundle.skeletons; };
}

void TakeTitle(const Bundle& bundle) {
  MainSystem& main = MainSystem::Instance();
  for (const SpritePtr& sprite : bundle.sprites) {
    // There is no early exit, so the last match wins. If Lang is "ja" and not the base language,
    // "title_ja" is taken and "title_en" passed over; without a match ImageTitle stays as it was.
    if (main.Lang == kBaseLanguage || Contains(sprite->Name(), main.Lang)) main.ImageTitle = sprite;
  }
}

void TakeRoomCats(const Bundle& bundle) {
  AssetList<Skeleton> cats;
  for (const Row& cat : Db().DB_CatByIndex) {
    const std::string& name = cat["home_sprite"];
    // A home_sprite of "cat01" is kept under "cat01" but looked up in the bundle as
    // "cat01_SkeletonData".
    cats.Add(name, bundle.skeletons.Find(Format("{0}_SkeletonData", name)));
  }
  MainSystem::Instance().RoomCatSpine = std::move(cats);
}

}  // namespace

std::vector<DisplayBundle> DisplayBundles() {
  MainSystem& main = MainSystem::Instance();
  return {
      {"image_icon.vireo3d", Into(main.ImageIcons)},
      {"image_cats.vireo3d", Into(main.ImageCats)},
      {main.Lang == kBaseLanguage ? "image_title.vireo3d" : "image_title_language.vireo3d",
       TakeTitle},
      {"image_picture.vireo3d", Into(main.DownloadAssetPictureSprite)},
      {"image_townframe.vireo3d", Into(main.DownloadAssetTownFrameSprite)},
      {"cat_hide.vireo3d", Into(main.HideAndSeekCatSpine)},
      {"cat_room.vireo3d", TakeRoomCats},
      {"image_room_sprite.vireo3d", Into(main.DownloadAssetRoomSprite)},
      {"image_room_spine.vireo3d", Into(main.DownloadAssetRoomSpine)},
  };
}

}  // namespace plumtail
