/*
 * Draws a skeleton by computing its pose afresh on each call: the slots at rest, then the skin's
 * sprites, then the animation's tracks at the current time. The bones are then turned into
 * transforms, parents first, and the slots are painted through them. Playing only stores a name
 * and a start time, so no state advances between frames. Skin and animation names are checked when
 * they are set, because drawing looks them up in the current skeleton.
 */
#include "engine/motion/skeleton_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "engine/clock.h"
#include "engine/layout/layout_element.h"
#include "engine/motion/skeleton.h"
#include "engine/render/painter.h"

namespace plumtail {
namespace {

// The defaults are the pose at rest. The scale has to start at 1 because Apply multiplies into it.
struct BonePose {
  Vec2 shift{};
  float rotation = 0;
  Vec2 scale{1};
  Transform to_world;
};

// Borrows its sprite from the skeleton, which the view holds throughout a draw.
struct SlotPose {
  const Sprite* sprite;
  float opacity;
};

void Apply(const Skeleton::Track& track, float time, std::vector<BonePose>& bones,
           std::vector<SlotPose>& slots) {
  using enum Skeleton::Track::Property;
  const size_t i = track.target;
  if (track.property == Sprite) {
    // Sprites do not blend: the earlier key's sprite stays until the next key's time.
    slots[i].sprite = track.sprites[track.keys.SpanAt(time).from].get();
    return;
  }
  const float value = track.keys.NumberAt(time);
  if (track.property == X) bones[i].shift.x = value;
  if (track.property == Y) bones[i].shift.y = value;
  if (track.property == Rotation) bones[i].rotation = value;
  // Scale tracks combine, while the other properties are overwritten by the last track. A scale of
  // 2 with a scale-x of 0.5 gives 1 across and 2 up.
  if (track.property == Scale || track.property == ScaleX) bones[i].scale.x *= value;
  if (track.property == Scale || track.property == ScaleY) bones[i].scale.y *= value;
  if (track.property == Opacity) slots[i].opacity = value;
}

// The origin's y is measured down from the sprite's top: with a height of 100 and an origin_y of
// 30, the lower edge lies 70 below the position.
Rect AroundOrigin(const Sprite& sprite, Vec2 position) {
  const SpriteShape& shape = sprite.Shape();
  const Vec2 lower_left = position - Vec2(shape.origin_x, shape.height - shape.origin_y);
  return {lower_left, lower_left + sprite.Size()};
}

}  // namespace

void SkeletonView::Configure(const LayoutElement& element) {
  tint = element.Tint("color");
  takes_hits = element.Flag("hit");
  fits = element.Flag("fit");
  steps_a_second = element.Number("steps", 0);
  if (!element.Has("figure")) return;
  // Has to come before the skin and animation, which it resets and which are ignored without a
  // skeleton.
  SetSkeleton(Bundle::BuiltIn().skeletons.Find(element.Text("figure") + "_SkeletonData"));
  if (!skeleton_) throw FormatError("there is no built-in skeleton " + element.Text("figure"));
  if (element.Has("skin")) SetSkin(element.Text("skin"));
  if (element.Has("animation")) Play(element.Text("animation"), element.Flag("loop", true));
}

void SkeletonView::SetSkeleton(SkeletonPtr skeleton) {
  skeleton_ = std::move(skeleton);
  skin_ = "default";
  animation_.clear();
}

void SkeletonView::SetSkin(std::string_view name) {
  if (!skeleton_) return;
  if (!skeleton_->skins.contains(name))
    return LogError("{} has no skin \"{}\"", skeleton_->name, name);
  skin_ = name;
}

void SkeletonView::Play(std::string_view animation, bool loop) {
  if (!skeleton_) return;
  if (!HasAnimation(animation)) {
    return LogError("{} has no animation \"{}\"", skeleton_->name, animation);
  }
  animation_ = animation;
  loops_ = loop;
  // Playing the animation that already runs starts it over.
  started_at_ = Clock::Get().GameSeconds();
}

bool SkeletonView::HasAnimation(std::string_view animation) const {
  return skeleton_ && skeleton_->animations.contains(animation);
}

bool SkeletonView::IsPlaying() const {
  return HasAnimation(animation_) &&
         (loops_ || AnimationTime() < skeleton_->animations.at(animation_).seconds);
}

// Needs a current animation, since at() throws without one; callers check HasAnimation first.
float SkeletonView::AnimationTime() const {
  const double length = skeleton_->animations.at(animation_).seconds;
  const Clock& clock = Clock::Get();
  // A step that began before the animation did shows its first pose.
  const double elapsed = std::max(
      0.0, (loops_ ? clock.StepSeconds(steps_a_second) : clock.GameSeconds()) - started_at_);
  // After 5 seconds, an animation of 2 seconds is at 1 if it loops and stays at 2 if not. A length
  // of 0 takes the second branch, as fmod by 0 gives no number.
  return static_cast<float>(loops_ && length > 0 ? std::fmod(elapsed, length)
                                                 : std::min(elapsed, length));
}

Transform SkeletonView::Fitting(const Rect& rect) const {
  if (!fits || skeleton_->bounds.IsEmpty()) return {};
  const Vec2 ratio = rect.Size() / skeleton_->bounds.Size();
  // The smaller ratio keeps the whole figure inside: bounds of 100 by 200 in a rectangle of 100 by
  // 100 are scaled by 0.5. The shift then brings the two centres together.
  const float scale = std::min(ratio.x, ratio.y);
  return Transform::Of(rect.Center() - skeleton_->bounds.Center() * scale, 0, Vec2(scale));
}

void SkeletonView::Draw(Painter& painter, const Rect& rect) {
  if (!skeleton_) return;
  std::vector<BonePose> bones(skeleton_->bones.size());
  std::vector<SlotPose> slots;
  slots.reserve(skeleton_->slots.size());
  for (const Skeleton::Slot& slot : skeleton_->slots)
    slots.push_back({slot.sprite.get(), slot.opacity});
  // A null sprite in the skin hides the slot, unless a sprite track sets another below.
  for (const auto& [slot, sprite] : skeleton_->skins.at(skin_)) slots[slot].sprite = sprite.get();
  if (HasAnimation(animation_)) {
    const float time = AnimationTime();
    for (const auto& track : skeleton_->animations.at(animation_).tracks)
      Apply(track, time, bones, slots);
  }

  const Transform outer = painter.state.transform;
  const Transform figure = outer * Fitting(rect);
  const auto transform_of = [&](int bone) {
    return bone == Skeleton::kNoBone ? figure : bones[bone].to_world;
  };
  for (size_t i = 0; i < bones.size(); ++i) {
    const Skeleton::Bone& bone = skeleton_->bones[i];
    BonePose& pose = bones[i];
    // Rotates and scales about the joint, which is given in the figure's coordinates and not
    // relative to the parent. With the joint at x 10 and a scale of 2, a point at 15 moves to 20.
    // At rest the two shifts cancel out.
    pose.to_world = transform_of(bone.parent) *
                    Transform::Of(bone.joint + pose.shift, pose.rotation, pose.scale) *
                    Transform::Of(-bone.joint);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i].sprite || slots[i].opacity <= 0) continue;
    painter.state.transform = transform_of(skeleton_->slots[i].bone);
    painter.Add(AroundOrigin(*slots[i].sprite, skeleton_->slots[i].position),
                Painter::SpriteMark{slots[i].sprite, tint.WithAlpha(tint.a * slots[i].opacity)});
  }
  // The slots changed the painter's transform, so the caller's is put back.
  painter.state.transform = outer;
}

// Tests the polygon as the file gives it, moved only by the fitting; animated bones do not carry
// it along.
bool SkeletonView::Covers(Vec2 local, const Rect& rect) const {
  if (!takes_hits || !skeleton_) return false;
  const auto point = Fitting(rect).Unapply(local);
  return point && PolygonContains(skeleton_->hit_polygon, *point);
}

}  // namespace plumtail
