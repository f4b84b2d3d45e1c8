#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"

namespace plumtail {

struct PostLayer;

// A picture is a stack of sprites on a square of this side, with the origin at its centre.
inline constexpr float kPictureSize = 720;

struct PictureLayer {
  // The sprite's name; for a cat "sprite:cat id:collection id".
  std::string name;
  SpritePtr sprite;
  Vec2 position{};
  Vec2 size{};
  bool flip = false;
};

// The first is the front-most.
using PictureLayers = std::vector<PictureLayer>;

PictureLayers LayersOfPost(const std::vector<PostLayer>& layers);
std::vector<PostLayer> LayersForPost(const PictureLayers& layers);

}  // namespace plumtail
