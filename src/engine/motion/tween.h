#pragma once

#include <functional>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace plumtail {

enum class Loop { None, Repeat, PingPong };

// How a tween runs. Components start them: MoveTo, ScaleTo and FadeTo.
struct Tween {
  float seconds = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  // Not called for a tween that loops, is stopped or is replaced.
  std::function<void()> done;
  // Moves only at the clock's steps of that rate, as slow scenery does, but ends on time; 0 moves
  // with every frame.
  float steps_a_second = 0;
};

// Stops every tween on the node where it stands, whoever started it.
void StopTweens(const Node& node);

class TweenTask final : public Task {
 public:
  enum class Property { Position, Scale, Opacity };

  // Replaces a running tween of the same property of the node. `apply` gets the eased share.
  TweenTask(Node& node, Property property, Tween tween, std::function<void(Node&, float)> apply);

  void Step() override;

  bool Moves(const Node& node) const { return node_ && &*node_ == &node; }

 private:
  Ref<Node> node_;
  Property property_;
  Tween tween_;
  std::function<void(Node&, float)> apply_;
  double elapsed_ = 0;
};

}  // namespace plumtail
