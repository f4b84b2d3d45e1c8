#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/motion/keyframes.h"

namespace plumtail {

// An animated figure: sprites on a tree of bones. docs/content.md describes the format.
struct Skeleton {
  static constexpr int kNoBone = -1;

  struct Bone {
    std::string name;
    int parent;  // Always an earlier bone.
    Vec2 joint;
  };
  struct Slot {
    std::string name;
    int bone;
    Vec2 position;
    SpritePtr sprite;
    float opacity;
  };
  struct Track {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Sprite };

    Property property;
    size_t target;  // A slot for the last two properties, else a bone.
    Keyframes keys;
    std::vector<SpritePtr> sprites;
  };
  struct Animation {
    float seconds;
    std::vector<Track> tracks;
  };
  // The sprites that it replaces, by slot.
  using Skin = std::map<size_t, SpritePtr>;

  // Throws FormatError.
  static SkeletonPtr Parse(const std::string& name, const std::string& xml,
                           const AssetList<Sprite>& sprites);

  std::string name;
  Rect bounds;
  // The polygon of the slot "hitbox"; empty when there is none.
  Polygon hit_polygon;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace plumtail
