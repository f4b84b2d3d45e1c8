#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace plumtail {

// Collects what a frame shows, back to front, leaving out what cannot be seen. It points into the
// widgets that drew on it, so it must be rendered before the scene changes.
class Painter {
 public:
  struct SpriteMark {
    const Sprite* sprite;
    Color tint;
    // Repeats the sprite at its own size instead of stretching it.
    bool tiles = false;
  };
  struct BoxMark {
    Color top;
    Color bottom;
    Color outline = Color::Clear();
    float outline_width = 0;
    float radius = 0;
  };
  // The rectangle runs along the baseline and is as high as the text's size.
  struct TextMark {
    const std::string* text;
    bool bold;
    // Which point of the run stays put when the rasterised width differs from the measured one.
    float align;
    Color color;
    Color outline;
    float outline_width;
  };

  struct Clip {
    Rect bounds;
    // In the world; only for a clip that is turned or rounded.
    Polygon shape;
  };
  struct State {
    Transform transform;
    float opacity = 1;
    size_t clip = 0;
  };
  struct Item {
    State state;
    Rect rect;
    std::variant<SpriteMark, BoxMark, TextMark> mark;
  };

  // How far letters and outlines reach beyond their rectangles.
  static constexpr float kReach = 24;

  State state;
  // Where the world's points land in pixels, when that is known: what moves by whole pixels keeps
  // to them.
  std::optional<Transform> to_pixels;

  template <typename Mark>
  void Add(const Rect& rect, const Mark& mark) {
    const Rect bounds = state.transform.Bounds(rect).Grown(kReach);
    if (rect.IsEmpty() || bounds.Intersection(clips_[state.clip].bounds).IsEmpty()) return;
    items_.push_back({state, rect, mark});
  }

  // Narrows the clip; false when nothing is left.
  bool ClipTo(const Rect& rect, float radius);

  void Clear();
  const std::vector<Item>& Items() const { return items_; }
  const Clip& ClipOf(const Item& item) const { return clips_[item.state.clip]; }

 private:
  std::vector<Item> items_;
  std::vector<Clip> clips_ = {{kCanvas}};
};

}  // namespace plumtail
