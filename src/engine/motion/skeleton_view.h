#pragma once

#include "engine/assets/bundle.h"
#include "engine/color.h"
#include "engine/scene/widget.h"

namespace plumtail {

// Shows a skeleton, with its origin at the node's pivot.
class SkeletonView final : public Widget {
 public:
  Color tint;
  // Whether presses within the skeleton's hit polygon land on this node.
  bool takes_hits = false;
  // Scales and centres the figure so that its bounds fit the node's rectangle.
  bool fits = false;
  // A looping animation moves only at the clock's steps of that rate; 0 moves with every frame.
  float steps_a_second = 0;

  // Shows the figure at rest, in its default skin. An empty handle shows nothing.
  void SetSkeleton(SkeletonPtr skeleton);
  const SkeletonPtr& GetSkeleton() const { return skeleton_; }

  // A name that the skeleton lacks is logged as an error and changes nothing. Without a skeleton
  // they do nothing at all.
  void SetSkin(std::string_view name);
  // From its beginning. One that does not loop stays in its last pose.
  void Play(std::string_view animation, bool loop = true);

  bool HasAnimation(std::string_view animation) const;
  const std::string& AnimationName() const { return animation_; }
  bool IsPlaying() const;
  // Seconds into the animation, within its length.
  float AnimationTime() const;

  void Draw(Painter& painter, const Rect& rect) override;
  bool Covers(Vec2 local, const Rect& rect) const override;

 private:
  void Configure(const LayoutElement& element) override;
  Transform Fitting(const Rect& rect) const;

  SkeletonPtr skeleton_;
  std::string skin_;
  std::string animation_;
  bool loops_ = true;
  double started_at_ = 0;
};

}  // namespace plumtail
