/*
 * Takes a component from creation to its end and starts the timed work it asks for. Delayed calls
 * and tweens become tasks that the Stage runs for it. Create, RefreshEnabled and End share flags
 * that decide which hook is due, and run the hooks through Safely, so a hook that throws is logged
 * and the flags stay as set.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/clock.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

class DelayedCall final : public Task {
 public:
  DelayedCall(double seconds, std::function<void()> call)
      : due_(Clock::Get().GameSeconds() + seconds), call_(std::move(call)) {}

  void Step() override {
    if (Clock::Get().GameSeconds() < due_) return;
    // Stopping comes first, so the task is already finished if the call throws. With zero seconds
    // the call comes at the first Step.
    Stop();
    if (call_) call_();
  }

 private:
  double due_;
  std::function<void()> call_;
};

TaskHandle StartTween(Component& owner, Node& node, TweenTask::Property property, Tween tween,
                      std::function<void(Node&, float)> apply) {
  return Stage::Get().Start(
      owner, std::make_shared<TweenTask>(node, property, std::move(tween), std::move(apply)));
}

}  // namespace

void Component::Remove() {
  removed_ = true;
  Stage::Get().doomed_components_.push_back(*this);
}

TaskHandle Component::After(double seconds, std::function<void()> call) {
  return Stage::Get().Start(*this, std::make_shared<DelayedCall>(seconds, std::move(call)));
}

TaskHandle Component::MoveTo(Node& node, Vec2 position, Tween tween) {
  // The start is captured now, not at the first step. From x 10 to 30, t 0.25 gives 15.
  return StartTween(*this, node, TweenTask::Property::Position, std::move(tween),
                    [from = node.Position(), position](Node& moved, float t) {
                      moved.SetPosition(glm::mix(from, position, t));
                    });
}

TaskHandle Component::MoveToWorld(Node& node, Vec2 position, Tween tween) {
  return StartTween(*this, node, TweenTask::Property::Position, std::move(tween),
                    [from = node.WorldPosition(), position](Node& moved, float t) {
                      moved.SetWorldPosition(glm::mix(from, position, t));
                    });
}

TaskHandle Component::ScaleTo(Node& node, Vec2 scale, Tween tween) {
  return StartTween(*this, node, TweenTask::Property::Scale, std::move(tween),
                    [from = node.scale, scale](Node& scaled, float t) {
                      scaled.scale = glm::mix(from, scale, t);
                    });
}

TaskHandle Component::FadeTo(Node& node, float opacity, Tween tween) {
  return StartTween(*this, node, TweenTask::Property::Opacity, std::move(tween),
                    [from = node.opacity, opacity](Node& faded, float t) {
                      faded.opacity = glm::mix(from, opacity, t);
                    });
}

void Component::StopRoutines() {
  // Tasks from After and the tweens are not in this list, so they run on.
  for (const TaskHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

void Component::Handle(std::string message, std::function<void(const std::string&)> handler) {
  handlers_.emplace_back(std::move(message), std::move(handler));
}

void Component::Handle(std::string message, std::function<void()> handler) {
  Handle(std::move(message), [handler = std::move(handler)](const std::string&) { handler(); });
}

void Component::Create() {
  // The flag is set before the hook, so a nested or repeated Create returns here, even after
  // OnCreate threw.
  if (std::exchange(created_, true)) return;
  Safely([this] { OnCreate(); });
}

void Component::RefreshEnabled() {
  const bool enabled = created_ && !ended_ && node_->IsActiveInScene();
  if (enabled == enabled_) return;
  // Set before the hooks, so a nested refresh that finds the same state returns above.
  enabled_ = enabled;
  if (enabled) {
    Stage::Get().Enlist(*this);
    Safely([this] { OnEnable(); });
  } else {
    StopRoutines();
    Safely([this] { OnDisable(); });
  }
}

void Component::End() {
  if (std::exchange(ended_, true)) return;
  // With ended_ set this can only disable, so OnDisable comes before OnDestroy. A component never
  // created gets neither.
  RefreshEnabled();
  if (created_) Safely([this] { OnDestroy(); });
}

bool Component::Receive(std::string_view message, std::string_view argument) {
  for (const auto& [name, handler] : handlers_) {
    if (name != message) continue;
    // The first handler of that name wins. Returning right after it keeps the loop off handlers_,
    // which the handler may have grown.
    Call(handler, std::string(argument));
    return true;
  }
  return false;
}

void Component::AdoptRoutine(const std::shared_ptr<Task>& routine) {
  // Finished routines are dropped here, or the list would grow with each new one.
  std::erase_if(routines_, [](const TaskHandle& old) { return !old.IsRunning(); });
  routines_.push_back(Stage::Get().Start(*this, routine));
}

void Component::Report(const std::exception& error) const {
  LogError("{}: {}", node_->Path(), error.what());
}

}  // namespace plumtail
