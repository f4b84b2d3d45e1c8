#include "collection/book/album_entry.h"

#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"

namespace plumtail {
namespace {

float MiddleOf(IntRange range) { return RoundToInt((range.low + range.high) / 2.0); }

std::optional<PictureLayer> SpriteLayer(const std::string& name) {
  const SpritePtr sprite = MainSystem::Instance().SpritePicture(name);
  if (!sprite) return std::nullopt;
  return PictureLayer{.name = name, .sprite = sprite, .size = sprite->Size()};
}

std::optional<PictureLayer> PropLayer(const std::string& key) {
  const Rows props = Tables().FindData("pic_bg", "layer_key", key);
  if (props.empty()) return std::nullopt;
  const Row& prop = props.front();
  std::optional<PictureLayer> layer = SpriteLayer(prop["sprite_name"]);
  if (!layer) return std::nullopt;
  const float width = TryParseFloat(prop["scale_width"]).value_or(0);
  if (width > 0) layer->size *= width / layer->size.x;
  layer->position = {(kPictureSize - layer->size.x) / 2 - MiddleOf(prop.Range("x")),
                     (layer->size.y - kPictureSize) / 2 + MiddleOf(prop.Range("y"))};
  return layer;
}

std::optional<PictureLayer> FixedLayer(const Row& layout) {
  const std::vector<std::string> keys = layout.List("key_layer");
  if (keys.empty() || layout["per_layer"] != "100") return std::nullopt;
  if (layout["type_layer"] == "pic") return PropLayer(keys.front());
  if (layout["type_layer"] == "sprite") return SpriteLayer(keys.front());
  return std::nullopt;
}

}  // namespace

bool IsInAlbum(std::string_view id, Enums::CollectionType type) {
  const MainSystem& game = MainSystem::Instance();
  return game.isAllContents || game.CheckCollectionPicture(type, id);
}

Rows CollectedPictures(std::string_view group_id) {
  Rows collected;
  if (const Rows* group = Db().DB_PictureByGroupID.Find(group_id)) {
    std::ranges::copy_if(*group, std::back_inserter(collected),
                         [](const Row& picture) { return IsInAlbum(picture["id"]); });
  }
  return collected;
}

PictureLayers Thumbnail(std::string_view picture_id) {
  PictureLayers layers;
  for (const Row& layout : Tables().FindData("pic_layout", "pic_id", picture_id)) {
    if (auto layer = FixedLayer(layout)) layers.push_back(std::move(*layer));
  }
  return layers;
}

}  // namespace plumtail
