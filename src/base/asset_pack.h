#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/formats/zip.h"

// The file format of bundles and of the built-in resources, shared by the packer and the engine:
// a ZIP archive whose first entry lists the assets that follow it.
namespace plumtail {

enum class AssetKind { Sprite, Skeleton, Table, Layout, Sound };

// How a sprite's pixels stand in canvas units.
struct SpriteShape {
  float width = 0;
  float height = 0;
  // The drawing's origin, from its top left corner. Skeletons attach sprites by it.
  float origin_x = 0;
  float origin_y = 0;
  // Left, top, right and bottom borders that keep their size when the sprite is stretched.
  std::array<float, 4> slice{};
};

struct PackedAsset {
  AssetKind kind = AssetKind::Sprite;
  std::string name;
  std::string bytes;  // PNG, XML, CSV or WAV, by kind.
  SpriteShape shape;
  // Where the bytes stand within the pack, as they are, or kNowhere; and their count.
  size_t offset = kNowhere;
  size_t size = 0;
};

std::string WriteAssetPack(const std::vector<PackedAsset>& assets);

// Throws FormatError for a damaged pack. With `leave_in_pack`, a sprite or a sound whose bytes
// stand as they are in the pack comes without them, to be read from the pack by its offset and
// size.
std::vector<PackedAsset> ReadAssetPack(std::string_view pack, bool leave_in_pack = false);

}  // namespace plumtail
