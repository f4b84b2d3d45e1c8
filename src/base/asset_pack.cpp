/*
 * Packs assets into one zip archive and reads them back. The first entry is an index with a row of
 * kind, name and shape for each asset, and the entries after it hold the bytes in the same order.
 * The reader pairs rows and entries by position, not by name, so both must stay in step.
 */
#include "base/asset_pack.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/format.h"
#include "base/formats/csv.h"
#include "base/formats/zip.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail {
namespace {

// In the order of AssetKind.
constexpr std::array<std::string_view, 5> kKinds = {"sprite", "skeleton", "table", "layout",
                                                    "sound"};

std::string WriteShape(const SpriteShape& shape) {
  return fmt::format("{} {} {} {} {}", shape.width, shape.height, shape.origin_x, shape.origin_y,
                     fmt::join(shape.slice, " "));
}

SpriteShape ReadShape(std::string_view text) {
  std::vector<float> n;
  for (const std::string& word : SplitWords(text)) n.push_back(ParseFloat(word));
  // Exactly eight numbers are needed, as in "64 32 0.5 0.5 4 4 4 4": size, origin and four for the
  // slice. The count is tested first, so an empty text never reaches n[0].
  if (n.size() != 8 || n[0] <= 0 || n[1] <= 0) throw FormatError("a sprite has no shape");
  return {n[0], n[1], n[2], n[3], {n[4], n[5], n[6], n[7]}};
}

}  // namespace

std::string WriteAssetPack(const std::vector<PackedAsset>& assets) {
  std::vector<ZipEntry> entries = {{"index.csv", ""}};
  for (const PackedAsset& asset : assets) {
    const std::string kind(kKinds[static_cast<size_t>(asset.kind)]);
    const bool is_sprite = asset.kind == AssetKind::Sprite;
    entries[0].bytes += WriteCsvRow({kind, asset.name, is_sprite ? WriteShape(asset.shape) : ""});
    // The index already counts as one entry, so the first asset is named "1".
    entries.push_back({std::to_string(entries.size()), asset.bytes});
  }
  return WriteZip(entries);
}

std::vector<PackedAsset> ReadAssetPack(std::string_view pack, bool leave_in_pack) {
  std::vector<ZipEntry> entries = ReadZip(pack, leave_in_pack);
  // Only sprites and sounds are left in the pack.
  const auto bytes_of = [&](ZipEntry& entry) {
    // Fewer bytes than the stated size mean that the entry was left in the pack, and they are
    // copied out here.
    if (entry.offset != kNowhere && entry.bytes.size() != entry.size)
      entry.bytes = pack.substr(entry.offset, entry.size);
    return std::move(entry.bytes);
  };
  if (entries.empty()) throw FormatError("the index is missing");
  const std::vector<CsvRow> index = ParseCsv(bytes_of(entries[0]), entries[0].name);
  // One entry is the index itself. The check for an empty archive above keeps this subtraction
  // from wrapping round.
  if (index.size() != entries.size() - 1) throw FormatError("the index does not fit the entries");

  std::vector<PackedAsset> assets;
  for (const auto& [line, cells] : index) {
    const auto kind = std::ranges::find(kKinds, cells[0]);
    if (cells.size() != 3 || kind == kKinds.end()) throw FormatError("the index is damaged");
    // The number of assets read so far is the current row: row 0 takes entry 1. The count check
    // above keeps this in range.
    ZipEntry& entry = entries[assets.size() + 1];
    // The position in kKinds is the enum's value, so the two must change together.
    const auto asset_kind = static_cast<AssetKind>(kind - kKinds.begin());
    const bool left = asset_kind == AssetKind::Sprite || asset_kind == AssetKind::Sound;
    // Sprites and sounds are passed on as ReadZip gave them, possibly without bytes; the offset
    // and size set below tell where to find them.
    PackedAsset asset{asset_kind, cells[1], left ? std::move(entry.bytes) : bytes_of(entry)};
    asset.offset = entry.offset;
    asset.size = entry.size;
    if (asset.kind == AssetKind::Sprite) asset.shape = ReadShape(cells[2]);
    assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace plumtail
