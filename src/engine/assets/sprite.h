#pragma once

#include <memory>
#include <string>

#include "base/asset_pack.h"
#include "engine/assets/bitmap.h"
#include "engine/geometry.h"

namespace plumtail {

class Sprite;
// Empty for "no sprite".
using SpritePtr = std::shared_ptr<const Sprite>;

// A picture with a size in canvas units. Packed ones stay compressed until they are drawn.
class Sprite {
 public:
  explicit Sprite(PackedAsset asset);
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
  Bitmap decoded_;
  mutable std::vector<bool> opaque_;
  mutable int opaque_width_ = 0;
};

}  // namespace plumtail
