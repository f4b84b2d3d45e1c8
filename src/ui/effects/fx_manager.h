#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

class SkeletonView;

// Hearts and stars that fly to the top bar. They come from two pools that are used in turn, so a
// burst larger than a pool takes over some that are still on their way. They fly over what was on
// show when they set off, and under whatever opens while they are on their way.
class FX_manager final : public Component {
 public:
  // Made on first use; it goes with the scene.
  static FX_manager& Instance();

  // Positions are in the world.
  void ShowHeart(Vec2 start, Vec2 target, int count) { Fly(fx_Heart_, start, target, count); }
  void ShowCash(Vec2 start, Vec2 target, int count) { Fly(fx_Cash_, start, target, count); }

 private:
  struct Pool {
    std::vector<Ref<Node>> effects;
    size_t index = 0;
  };

  void OnCreate() override;
  void OnFrame() override;
  void Fly(Pool& pool, Vec2 start, Vec2 target, int count);

  static inline Ref<FX_manager> instance_;

  Pool fx_Heart_;
  Pool fx_Cash_;
  // The layer that the flights take when they set off, and the lowest that can cover them.
  int layer_ = 0;
  int window_layer_ = 0;
  // What was on show at the top of the scene when the last flight set off.
  std::vector<Ref<Node>> shown_;
};

// The little burst under each press.
class TouchFxManager final : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<SkeletonView> effect_;
};

}  // namespace plumtail
