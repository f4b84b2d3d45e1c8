/*
 * Builds a picture's layers from its "pic_layout" rows, and reads the cats back out of finished
 * layers. Compose walks the rows with one of two functions: DrawLayer leaves presence, content and
 * place to chance, while FixedLayer takes only what is certain. Positions run from the picture's
 * centre to the layer's, with y pointing up. ShowCatLayer writes the cat's ids into the layer name
 * and PictureCats::In parses them, so the two must agree on the format.
 */
#include "collection/picture/picture_composition.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/data/tables.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"
#include "core/player/collection.h"
#include "engine/chance.h"

namespace plumtail {
namespace {

constexpr float PicSizeHarf = kPictureSize / 2;

float DrawWhole(float a, float b) { return static_cast<float>(RoundToInt(RandomFloat(a, b))); }

float DrawDistance(const Row& row, std::string_view column) {
  const IntRange range = row.Range(column);
  return DrawWhole(static_cast<float>(range.low), static_cast<float>(range.high));
}

// Anywhere that leaves no gap at the picture's edges.
Vec2 Pan(Vec2 size) {
  // A layer 200 wider than the picture has a slack of 100 and lands between -100 and 100. An axis
  // without excess gets 0 and stays centred.
  const Vec2 slack = glm::max(size / 2.f - PicSizeHarf, 0.f);
  return {DrawWhole(-slack.x, slack.x), DrawWhole(-slack.y, slack.y)};
}

float MiddleDistance(const Row& row, std::string_view column) {
  const IntRange range = row.Range(column);
  return static_cast<float>(RoundToInt((range.low + range.high) / 2.0));
}

// The row measures from the picture's right and bottom edges to the layer's.
Vec2 Place(Vec2 size, const Row& row, decltype(DrawDistance) distance = DrawDistance) {
  // A layer 100 wide at distance 20 is centred 70 inside the right edge, which leaves its own
  // right edge 20 inside.
  return {PicSizeHarf - size.x / 2 - distance(row, "x"),
          size.y / 2 - PicSizeHarf + distance(row, "y")};
}

PictureLayer AtOwnSize(const std::string& name) {
  const SpritePtr sprite = MainSystem::Instance().SpritePicture(name);
  return {.name = name, .sprite = sprite, .size = sprite ? sprite->Size() : Vec2(0)};
}

PictureLayer Scaled(const Row& row) {
  PictureLayer layer = AtOwnSize(row["sprite_name"]);
  const float width = TryParseFloat(Replace(row["scale_width"], " ", "")).value_or(0);
  // Height follows width: 400 by 200 with a scale_width of 100 becomes 100 by 50. Without a usable
  // width, or with a missing sprite of size 0, the size stays and nothing is divided by zero.
  if (width > 0 && layer.size.x > 0) layer.size = {width, layer.size.y * width / layer.size.x};
  return layer;
}

PictureLayer ScaledAndMirrored(const Row& row) {
  PictureLayer layer = Scaled(row);
  layer.flip = row["flip"] == "flip" || (row["flip"] == "random" && RandomInt(0, 2) == 0);
  return layer;
}

std::optional<PictureLayer> DrawLayer(const Row& layout) {
  const std::string& type = layout["type_layer"];
  const bool is_cat = type == "cat";
  if (!is_cat && type != "pic" && type != "npc" && type != "sprite") return std::nullopt;
  // A per_layer of 30 drops the layer on a roll of 30 or more, and 0 drops it on every roll.
  if (RandomInt(0, 100) >= layout.Int("per_layer")) return std::nullopt;

  const std::vector<std::string> keys = layout.List("key_layer");
  const std::string& key = RandomElement(keys);
  // For a sprite the key is the sprite's name itself; for the other types it selects the rows to
  // draw from by weight.
  if (type == "sprite") return ShowPicLayer(key);

  const Rows candidates = Tables().FindData(is_cat ? "pic_cat" : "pic_bg", "layer_key", key);
  if (!HasWeight(candidates)) return std::nullopt;
  const Row& row = candidates[MainSystem::Get_ProbIndex(candidates)];
  return is_cat ? ShowCatLayer(row) : ShowPicLayer(row);
}

std::optional<PictureLayer> FixedLayer(const Row& layout) {
  const std::vector<std::string> keys = layout.List("key_layer");
  // Only a layer that is sure to appear belongs in a thumbnail, so anything but exactly "100" is
  // left out.
  if (keys.empty() || layout["per_layer"] != "100") return std::nullopt;
  if (layout["type_layer"] == "sprite") return AtOwnSize(keys.front());
  if (layout["type_layer"] != "pic") return std::nullopt;

  const Rows candidates = Tables().FindData("pic_bg", "layer_key", keys.front());
  if (candidates.empty()) return std::nullopt;
  // Scaled is used without mirroring, because a "random" flip would make the thumbnail vary.
  PictureLayer layer = Scaled(candidates.front());
  layer.position = Place(layer.size, candidates.front(), MiddleDistance);
  return layer;
}

PictureLayers Compose(std::string_view picture_id, decltype(DrawLayer) layer_of) {
  PictureLayers layers;
  for (const Row& layout : Tables().FindData("pic_layout", "pic_id", picture_id)) {
    // Layers keep the order of the rows, and a row that yields none leaves no gap.
    if (auto layer = layer_of(layout)) layers.push_back(std::move(*layer));
  }
  return layers;
}

}  // namespace

PictureLayers GeneratePicture(std::string_view pictureID) { return Compose(pictureID, DrawLayer); }

PictureLayers Thumbnail(std::string_view pictureID) { return Compose(pictureID, FixedLayer); }

PictureLayer ShowPicLayer(const std::string& spriteName) {
  PictureLayer layer = AtOwnSize(spriteName);
  layer.position = Pan(layer.size);
  return layer;
}

PictureLayer ShowPicLayer(const Row& pic_bg) {
  PictureLayer layer = ScaledAndMirrored(pic_bg);
  // A layer wider than the picture is panned and its row's distances are ignored.
  layer.position = layer.size.x > kPictureSize ? Pan(layer.size) : Place(layer.size, pic_bg);
  return layer;
}

PictureLayer ShowCatLayer(const Row& pic_cat) {
  PictureLayer layer = ScaledAndMirrored(pic_cat);
  // Gives a name such as "sprite:3:12", for cat 3 in variant 12.
  layer.name = Format("{0}:{1}:{2}", layer.name, pic_cat["cat_id"], CatCollectionId(pic_cat));
  layer.position = Place(layer.size, pic_cat);
  return layer;
}

PictureCats PictureCats::In(const PictureLayers& layers) {
  PictureCats cats;
  for (const PictureLayer& layer : layers) {
    std::vector<std::string> parts = Split(layer.name, ':');
    // A plain sprite name has one part; padding to three keeps the next two reads within bounds,
    // and the layer is then passed over as no cat.
    parts.resize(3);
    const std::optional<int32_t> cat = TryParseInt(parts[1]);
    const std::optional<int32_t> variant = TryParseInt(parts[2]);
    if (!cat || !variant) continue;

    auto& goodwill = cats.CatGoodWillList;
    // Cat 3 seen twice in variant 12 gives one entry with 2 points, and 12 is listed once.
    if (const auto met = std::ranges::find(goodwill, *cat, &CatGoodWill::CatId);
        met != goodwill.end()) {
      ++met->Point;
    } else {
      goodwill.push_back({*cat, 1});
    }
    if (std::ranges::count(cats.CatCollectionIds, *variant) == 0) {
      cats.CatCollectionIds.push_back(*variant);
    }
  }
  return cats;
}

}  // namespace plumtail
