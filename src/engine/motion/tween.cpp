/*
 * Runs tweens as stage tasks that apply an eased share to a node. Starting one stops those on the
 * same node and property, found by walking the stage's tasks.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

void ForEachTween(const Node& node, const std::function<void(TweenTask&)>& visit) {
  Stage::Get().ForEachTask([&](Task& task) {
    auto* tween = dynamic_cast<TweenTask*>(&task);
    if (tween && tween->Moves(node)) visit(*tween);
  });
}

}  // namespace

void StopTweens(const Node& node) { ForEachTween(node, &Task::Stop); }

TweenTask::TweenTask(Node& node, Property property, Tween tween,
                     std::function<void(Node&, float)> apply)
    : node_(node), property_(property), tween_(std::move(tween)), apply_(std::move(apply)) {
  ForEachTween(node, [property](TweenTask& other) {
    if (other.property_ == property) other.Stop();
  });
}

void TweenTask::Step() {
  // A tween whose node is gone ends without calling done.
  if (!node_) return Stop();
  elapsed_ += Clock::Get().FrameSeconds();
  double t = tween_.seconds > 0 ? elapsed_ / tween_.seconds : 1;
  if (tween_.loop == Loop::Repeat) t = std::fmod(t, 1);
  // The share goes up and back down: 1.25 becomes 0.75, where Repeat would give 0.25.
  if (tween_.loop == Loop::PingPong) t = 1 - std::abs(std::fmod(t, 2) - 1);
  // Its end comes on time, wherever the steps fall.
  if (!Clock::Get().IsStep(tween_.steps_a_second) && (tween_.loop != Loop::None || t < 1)) return;
  apply_(*node_, Eased(tween_.ease, static_cast<float>(t)));
  if (tween_.loop != Loop::None || t < 1) return;
  // The tween is stopped before done runs, so the callback finds it already ended.
  Stop();
  if (tween_.done) tween_.done();
}

}  // namespace plumtail
