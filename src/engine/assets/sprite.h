#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/asset_pack.h"
#include "base/files.h"
#include "engine/assets/bitmap.h"
#include "engine/geometry.h"

namespace plumtail {

// A pack opened for reading, from which assets read their bytes when they need them. It stays
// open for as long as any of them holds it, and so keeps the bytes that it had when it was opened
// even after the file is replaced or removed.
class PackFile {
 public:
  // Empty when the file cannot be opened.
  static std::shared_ptr<const PackFile> Open(const Path& file);
  explicit PackFile(int descriptor) : descriptor_(descriptor) {}
  ~PackFile();
  PackFile(const PackFile&) = delete;
  PackFile& operator=(const PackFile&) = delete;

  // None when the file cannot be read or is shorter.
  std::optional<std::string> Read(size_t offset, size_t size) const;
  std::optional<std::string> ReadAll() const;

 private:
  int descriptor_;
};
using PackFilePtr = std::shared_ptr<const PackFile>;

class Sprite;
// Empty for "no sprite".
using SpritePtr = std::shared_ptr<const Sprite>;

// A picture with a size in canvas units. Packed ones stay compressed until they are drawn, and
// those of a pack file are read from it only then.
class Sprite {
 public:
  // With `file`, the pack that the asset was read from, its bytes are dropped when the file holds
  // them as they are.
  explicit Sprite(PackedAsset asset, PackFilePtr file = nullptr);
  // One unit a pixel, with its origin at the lower left corner.
  Sprite(std::string name, Bitmap bitmap);

  const std::string& Name() const { return name_; }
  Vec2 Size() const { return {shape_.width, shape_.height}; }
  const SpriteShape& Shape() const { return shape_; }
  // Never the same for two sprites of one process.
  uint64_t Id() const { return id_; }

  // A damaged image is logged as an error and reads as one clear pixel.
  Bitmap Pixels() const;
  // (0, 0) is the lower left corner and (1, 1) the upper right.
  bool IsOpaqueAt(Vec2 share) const;

 private:
  static inline uint64_t last_id_ = 0;

  uint64_t id_ = ++last_id_;
  std::string name_;
  SpriteShape shape_;
  std::string encoded_;
  PackFilePtr file_;
  size_t offset_ = 0;
  size_t size_ = 0;
  Bitmap decoded_;
  mutable std::vector<bool> opaque_;
  mutable int opaque_width_ = 0;
};

}  // namespace plumtail
