#pragma once

#include "engine/assets/sprite.h"
#include "engine/color.h"
#include "engine/scene/widget.h"

namespace plumtail {

// Shows a sprite in the node's rectangle, or nothing when it has none.
class Image final : public Widget {
 public:
  enum class Fit { Contain, Stretch, Tile };
  // Where presses land on the image.
  enum class Hit { Nowhere, Rectangle, OpaquePixels };

  // Contain keeps the sprite's shape. A sprite with slice borders always stretches.
  Fit fit = Fit::Contain;
  Hit hit = Hit::Nowhere;
  Color tint;
  // Not drawn, though its children are and presses still land.
  bool hidden = false;

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // Gives the node the sprite's own size.
  void UseNativeSize();

  void Draw(Painter& painter, const Rect& rect) override;
  bool Covers(Vec2 local, const Rect& rect) const override;

 private:
  void Configure(const LayoutElement& element) override;
  Rect Shown(const Rect& rect) const;

  SpritePtr sprite_;
};

}  // namespace plumtail
