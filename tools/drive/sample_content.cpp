/*
 * Builds sample pictures from the installed tables. Compose goes through the layout rows of a
 * picture, lets chance decide which of them count, and has AddLayer turn each into a layer whose
 * sprite size comes from sprites_. The draws share random_, which starts from its default seed and
 * moves on with each one, so a picture depends on the calls made before it: the same calls in the
 * same order give the same pictures.
 */
#include "drive/sample_content.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "server/server_content.h"

namespace plumtail {
namespace {

constexpr float kHalfPicture = 360;

std::vector<PackedAsset> Bundle(const std::string& name) {
  return server::ReadServedBundle(InstallFolder() / "server", name);
}

// The first row names the columns. A table without even that row throws at table.at(0), before
// size() - 1 could wrap around. Cells are taken by index, so each row must be at least as long as
// the header.
std::vector<SampleContent::Row> NamedRows(const std::vector<CsvRow>& table) {
  const std::vector<std::string>& header = table.at(0).cells;
  std::vector<SampleContent::Row> rows(table.size() - 1);
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < header.size(); ++column) {
      rows[row][header[column]] = table[row + 1].cells[column];
    }
  }
  return rows;
}

}  // namespace

SampleContent::SampleContent() : data_(Bundle("data")) {
  for (const PackedAsset& sprite : Bundle("image_picture")) sprites_[sprite.name] = sprite.shape;
}

std::vector<SampleContent::Row> SampleContent::RowsWhere(const std::string& table,
                                                         const std::string& column,
                                                         const std::string& value) {
  // A table is parsed when first asked for and then kept, since Compose comes back to the same few
  // for each picture.
  if (!tables_.contains(table)) tables_[table] = NamedRows(server::ReadTable(data_, table));
  std::vector<Row> rows;
  std::ranges::copy_if(tables_[table], std::back_inserter(rows),
                       [&](const Row& row) { return row.at(column) == value; });
  return rows;
}

SamplePicture SampleContent::Compose(const std::string& picture_id) {
  // The id without its underscores becomes the number: "1001_01_1" gives 1001011.
  SamplePicture picture{ParseInt(Replace(picture_id, "_", ""))};
  for (const Row& layout : RowsWhere("pic_layout", "pic_id", picture_id)) {
    // per_layer is a percentage: 100 takes the layer each time, 0 not at all, 30 in 30 of 100
    // draws. The draw is made even when the outcome is certain, so it still moves random_ on.
    if (Between(1, 100) <= ParseInt(layout.at("per_layer"))) AddLayer(layout, picture);
  }
  for (const Row& reply : RowsWhere("reply", "picture_id", picture_id)) {
    picture.replies.push_back(ParseInt(reply.at("s_id")));
  }
  return picture;
}

int SampleContent::Between(int low, int high) {
  return std::uniform_int_distribution(low, high)(random_);
}

float SampleContent::NumberIn(const std::string& cell) {
  const std::vector<std::string> ends = Split(cell, '~');
  // A cell without "~" has one part, which is both ends, so "5" draws 5. The ends are put in order
  // because the distribution needs low <= high: "10~-10" draws from -10 to 10.
  const auto [low, high] = std::minmax({ParseInt(ends.front()), ParseInt(ends.back())});
  return static_cast<float>(Between(low, high));
}

PostLayer SampleContent::Backdrop(const std::string& sprite) const {
  const SpriteShape& shape = sprites_.at(sprite);
  return {sprite, shape.width, shape.height};
}

PostLayer SampleContent::Figure(const Row& row) {
  PostLayer layer = Backdrop(row.at("sprite_name"));
  // A width of 0 or less keeps the sprite's own size. Otherwise the height follows in proportion,
  // and must be worked out before ScaleX is overwritten: 200x100 at width 100 becomes 100x50.
  if (const float width = NumberIn(row.at("scale_width")); width > 0) {
    layer.ScaleY *= width / layer.ScaleX;
    layer.ScaleX = width;
  }
  // Positions are of the layer's middle, counted from the picture's middle, while x and y are
  // margins from its edges. With a size of 100x50, x 20 and y 10, this gives 290 and -325: the
  // layer ends 20 short of 360 and 10 short of -360.
  layer.PositionX = kHalfPicture - layer.ScaleX / 2 - NumberIn(row.at("x"));
  layer.PositionY = layer.ScaleY / 2 - kHalfPicture + NumberIn(row.at("y"));
  layer.Flip = row.at("flip") == "flip";
  return layer;
}

void SampleContent::AddLayer(const Row& layout, SamplePicture& picture) {
  const std::string& type = layout.at("type_layer");
  const std::string& key = layout.at("key_layer");
  if (type == "sprite") return picture.layers.push_back(Backdrop(key));

  const std::vector<Row> rows = RowsWhere(type == "cat" ? "pic_cat" : "pic_bg", "layer_key", key);
  const Row& row = rows.at(Between(0, static_cast<int>(rows.size()) - 1));
  PostLayer& layer = picture.layers.emplace_back(Figure(row));
  if (type != "cat") return;
  const int32_t cat = ParseInt(row.at("cat_id"));
  // Adding 100 to both keeps small numbers three digits wide: cat 5 with cid 3 gives "105" and
  // "103", so 105103, and the sprite's name gains ":5:105103".
  const int32_t variant = ParseInt(fmt::format("{}{}", cat + 100, ParseInt(row.at("cid")) + 100));
  layer.SpriteName += fmt::format(":{}:{}", cat, variant);
  picture.cat_variants.push_back(variant);
  picture.goodwill.push_back({cat, 1});
}

}  // namespace plumtail
