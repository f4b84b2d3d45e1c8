#include "engine/assets/sprite.h"

#include <algorithm>

#include "base/log.h"

namespace plumtail {

Sprite::Sprite(PackedAsset asset)
    : name_(std::move(asset.name)), shape_(asset.shape), encoded_(std::move(asset.bytes)) {}

Sprite::Sprite(std::string name, Bitmap bitmap)
    : name_(std::move(name)), decoded_(std::move(bitmap)) {
  shape_.width = static_cast<float>(decoded_.width);
  shape_.height = shape_.origin_y = static_cast<float>(decoded_.height);
}

Bitmap Sprite::Pixels() const {
  if (!decoded_.pixels.empty()) return decoded_;
  if (auto bitmap = Bitmap::Decode(encoded_)) return std::move(*bitmap);
  LogError("The sprite \"{}\" is damaged", name_);
  return Bitmap(1, 1);
}

bool Sprite::IsOpaqueAt(Vec2 share) const {
  constexpr int kFaintest = 64;
  if (opaque_.empty()) {
    const Bitmap bitmap = Pixels();
    opaque_width_ = bitmap.width;
    for (const Bitmap::Pixel& pixel : bitmap.pixels) opaque_.push_back(pixel.a >= kFaintest);
  }
  const int height = static_cast<int>(opaque_.size()) / opaque_width_;
  const int x = std::clamp(static_cast<int>(share.x * opaque_width_), 0, opaque_width_ - 1);
  const int y = std::clamp(static_cast<int>((1 - share.y) * height), 0, height - 1);
  return opaque_[y * opaque_width_ + x];
}

}  // namespace plumtail
