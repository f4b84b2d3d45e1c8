#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace plumtail {

class LayoutElement;

// A completion. An empty one is allowed wherever one is taken.
template <typename... Arguments>
using Callback = std::function<void(Arguments...)>;

// Calls a completion unless it is empty. It takes a copy, since the call may replace the original.
template <typename... Parameters, typename... Arguments>
void Call(Callback<Parameters...> callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

// Behaviour that belongs to a node. An exception that leaves one of its hooks, routines, delayed
// calls or tap handlers is logged with the node's path, and the frame goes on.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  // Not yet available in the constructor.
  Node& Owner() const { return *node_; }

  // Shorthands for the node's own operations.
  void SetActive(bool active) { node_->SetActive(active); }
  bool IsActive() const { return node_->IsActive(); }
  void Destroy() { node_->Destroy(); }
  Ref<Node> Find(std::string_view path) const { return node_->Find(path); }
  template <typename T>
  Ref<T> Find(std::string_view path) const {
    return node_->Find<T>(path);
  }

  // Destroys this component alone, at the end of the frame.
  void Remove();

  // Wraps a callback that touches this component: once it is gone, the call does nothing.
  template <typename Function>
  auto Guard(Function function) {
    return [ self = Ref<Component>(*this), function = std::move(function) ]<typename... Arguments>(
        Arguments && ... arguments) mutable requires std::invocable<Function&, Arguments...> {
      if (self) function(std::forward<Arguments>(arguments)...);
    };
  }

  // Calls once after that much game time, also while the component is disabled.
  TaskHandle After(double seconds, std::function<void()> call);

  // Tweens start from where the node is now, and go on while the component is disabled.
  TaskHandle MoveTo(Node& node, Vec2 position, Tween tween);
  TaskHandle MoveToWorld(Node& node, Vec2 position, Tween tween);
  TaskHandle ScaleTo(Node& node, Vec2 scale, Tween tween);
  TaskHandle FadeTo(Node& node, float opacity, Tween tween);

  void StopRoutines();

  // Runs `body`, logging what it throws; false when it threw.
  template <typename Body>
  bool Safely(Body&& body) {
    try {
      body();
      return true;
    } catch (const std::exception& error) {
      Report(error);
      return false;
    }
  }

 protected:
  // Reads the component's own attributes from its layout element. Its children are built by then.
  virtual void Configure(const LayoutElement&) {}
  // Once its whole layout is built, active or not, and after the components below it.
  virtual void OnCreate() {}
  // Whenever the node becomes, or stops being, active in the scene. Also disabled at its end.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first OnFrame.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnDestroy() {}
  // Leaving the game sends pause(true), focus(false); returning sends focus(true), pause(false).
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // Answers a message sent to the node by name: by an animation, a layout or a device service.
  void Handle(std::string message, std::function<void(const std::string& argument)> handler);
  void Handle(std::string message, std::function<void()> handler);

 private:
  friend class Layouts;
  friend class Node;
  friend class Routine::Promise;
  friend class Stage;

  void Create();
  void RefreshEnabled();
  void End();
  bool Receive(std::string_view message, std::string_view argument);
  void AdoptRoutine(const std::shared_ptr<Task>& routine);
  void Report(const std::exception& error) const;

  Node* node_ = nullptr;
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> handlers_;
  std::vector<TaskHandle> routines_;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool ended_ = false;
};

}  // namespace plumtail
