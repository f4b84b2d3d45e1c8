#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/asset_pack.h"
#include "schema/records.h"

namespace plumtail {

// A picture as the game would report it.
struct SamplePicture {
  int32_t save_id = 0;
  std::vector<PostLayer> layers;
  std::vector<int32_t> replies;
  std::vector<int32_t> cat_variants;
  std::vector<CatGoodWill> goodwill;
};

// The installed tables and pictures, read for preparing accounts before the game has loaded any.
// It has chance of its own, so that it always composes the same and leaves the game's alone.
class SampleContent {
 public:
  using Row = std::map<std::string, std::string>;

  SampleContent();

  std::vector<Row> RowsWhere(const std::string& table, const std::string& column,
                             const std::string& value);
  // From a table id such as "1001_01_1".
  SamplePicture Compose(const std::string& picture_id);

 private:
  int Between(int low, int high);
  // A number, or one out of a range "a~b".
  float NumberIn(const std::string& cell);
  PostLayer Backdrop(const std::string& sprite) const;
  PostLayer Figure(const Row& row);
  void AddLayer(const Row& layout, SamplePicture& picture);

  std::vector<PackedAsset> data_;
  std::map<std::string, std::vector<Row>> tables_;
  std::map<std::string, SpriteShape> sprites_;
  std::minstd_rand random_;
};

}  // namespace plumtail
