#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/service.h"

namespace plumtail {

class Painter;
class Widget;

// The scene tree, and the order in which things happen to it.
class Stage : public Service<Stage> {
 public:
  Stage();
  ~Stage();

  // Covers the canvas. Its children are the top-level nodes.
  Node& Root() { return *root_; }

  // At the start of the next frame, every top-level node that is not kept is destroyed and the
  // scene of that name is built. Of several requests in one frame the last one counts.
  void LoadScene(std::string name) { next_scene_ = std::move(name); }
  const std::string& SceneName() const { return scene_; }
  // True while components are being destroyed because their scene, or the game, ends.
  bool IsTearingDown() const { return tearing_down_; }
  // Called after each load, for as long as `owner` lives.
  void OnSceneLoaded(Component& owner, std::function<void()> call);

  // Sends the message, in the next frame, to the active node of that name.
  void Post(std::string node, std::string message, std::string argument);

  // The uppermost node that takes a press at the point.
  Ref<Node> HitTest(Vec2 point);
  // The widgets of a node and of those above it, nearest first.
  static std::vector<Ref<Widget>> WidgetsAbove(const Node& node);
  // Calls `visit` for each active child, in order. It must not change the tree.
  template <typename Visit>
  static void ForEachActiveChild(const Node& node, Visit visit) {
    for (const auto& child : node.children_) {
      if (child->active_ && !child->destroyed_) visit(*child);
    }
  }

  TaskHandle Start(Component& owner, std::shared_ptr<Task> task);
  void ForEachTask(const std::function<void(Task&)>& visit);

  // The steps of a frame, in order. Input is delivered between the first two.
  void BeginFrame();
  void Update();
  void EndFrame();
  void Draw(Painter& painter);

  void SendPause(bool paused);
  void SendFocus(bool focused);
  // Tells the components, and then destroys everything.
  void Quit();

 private:
  friend class Component;
  friend class Node;

  struct OwnedTask {
    Ref<Component> owner;
    std::shared_ptr<Task> task;
    int64_t started_in;
  };
  struct Message {
    std::string node;
    std::string name;
    std::string argument;
  };

  void Enlist(Component& component);
  void StartNewComponents();
  template <typename Visit>
  void ForEachEnabled(Visit visit);
  void RunTasks();
  void TearDown(bool kept_too);
  void DestroyDoomed();
  void EndAll(Node& node);
  void SortLayers();
  static void Draw(const Node& node, Painter& painter, const Rect& parent_rect);
  static Node* HitTest(Node& node, Vec2 in_parent, const Rect& parent_rect);

  std::unique_ptr<Node> root_;
  std::string scene_;
  std::optional<std::string> next_scene_;
  bool tearing_down_ = false;
  std::vector<Ref<Component>> started_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<OwnedTask> tasks_;
  std::vector<Message> messages_;
  std::vector<std::pair<Ref<Component>, std::function<void()>>> load_listeners_;
  std::vector<Ref<Node>> doomed_nodes_;
  std::vector<Ref<Component>> doomed_components_;
};

// A class's name as the code spells it.
std::string TypeName(const std::type_info& type);

// A new, empty top-level node.
Ref<Node> CreateNode(std::string name);

// Searches among the active nodes of the whole scene. They answer an empty handle for none.
Ref<Node> FindInScene(std::string_view name);
// Of several with the tag, the uppermost.
Ref<Node> FindTagged(std::string_view tag);
template <typename T>
Ref<T> FindInScene() {
  const Ref<Node> node = Stage::Get().Root().FindActive([](Node& n) { return bool(n.Get<T>()); });
  return node ? node->Get<T>() : nullptr;
}

}  // namespace plumtail
