/*
 * Drives the scene through each frame. BeginFrame() loads a requested scene and delivers posted
 * messages, Update() runs components and then tasks, and EndFrame() frees what was destroyed
 * before it sorts and arranges the rest for drawing. Components and nodes are freed only in
 * DestroyDoomed(), so the lists of handles can be walked without losing their objects in the
 * meantime. Calls into components go through Safely(), and new components wait in a list until the
 * next StartNewComponents().
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <ranges>

#include "base/log.h"
#include "engine/clock.h"
#include "engine/layout/layouts.h"
#include "engine/render/painter.h"
#include "engine/scene/widget.h"

namespace plumtail {
namespace {

Transform Sinking(const Rect& rect) {
  // About the same few units of shrink for a small icon and for a wide card.
  const float scale = std::max(0.93f, 1 - 10 / std::max({rect.Size().x, rect.Size().y, 1.f}));
  // The first term keeps the centre in place while scaling; the second lowers it by 3. A longest
  // side of 500 gives scale 0.98, a loss of 10 units; one of 100 would give 0.9 and is held at
  // 0.93, a loss of 7.
  return Transform::Of(rect.Center() * (1 - scale) + Vec2(0, -3), 0, Vec2(scale));
}

}  // namespace

Stage::Stage() : root_(new Node("", nullptr)) { root_->place.extent = kCanvasSize; }

Stage::~Stage() { TearDown(true); }

void Stage::OnSceneLoaded(Component& owner, std::function<void()> call) {
  load_listeners_.emplace_back(owner, std::move(call));
}

void Stage::Post(std::string node, std::string message, std::string argument) {
  messages_.push_back({std::move(node), std::move(message), std::move(argument)});
}

TaskHandle Stage::Start(Component& owner, std::shared_ptr<Task> task) {
  // The frame number keeps RunTasks() from stepping the task in the frame that started it.
  tasks_.push_back({owner, std::move(task), Clock::Get().FrameCount()});
  return TaskHandle(tasks_.back().task);
}

void Stage::ForEachTask(const std::function<void(Task&)>& visit) {
  for (const OwnedTask& owned : tasks_) visit(*owned.task);
}

void Stage::BeginFrame() {
  if (next_scene_) {
    // Cleared before loading, so a scene requested during the load stays set for the next frame.
    const std::string name = *std::exchange(next_scene_, std::nullopt);
    TearDown(false);
    scene_ = name;
    try {
      Layouts::Get().BuildScene(name);
      LogInfo("The scene {} is up", name);
    } catch (const std::exception& error) {
      LogError("Cannot load the scene \"{}\": {}", name, error.what());
    }
    std::erase_if(load_listeners_, [](const auto& listener) { return !listener.first; });
    // Walks a copy, since a listener may register another and move the list.
    for (const auto& [owner, call] : std::vector(load_listeners_)) owner->Safely(call);
  }
  StartNewComponents();

  // The queue is taken whole, so a message posted during delivery waits for the next frame.
  for (const Message& message : std::exchange(messages_, {})) {
    try {
      const Ref<Node> node = FindInScene(message.node);
      if (node && node->Send(message.name, message.argument)) continue;
      LogWarning("No node \"{}\" handles \"{}\"", message.node, message.name);
    } catch (const std::exception& error) {
      LogError("{}: {}", message.node, error.what());
    }
  }
}

void Stage::Update() {
  StartNewComponents();
  ForEachEnabled([](Component& component) { component.OnFrame(); });
  RunTasks();
}

void Stage::EndFrame() {
  // What was made in this frame starts before it is first seen.
  StartNewComponents();
  DestroyDoomed();
  SortLayers();
  root_->Arrange();
}

void Stage::Enlist(Component& component) {
  if (!component.started_) unstarted_.push_back(component);
}

// Repeats until no batch is left, because OnStart() may create more components. A disabled
// component is dropped from the list and needs another Enlist() to start. The flag is set before
// the call, so one listed twice starts once.
void Stage::StartNewComponents() {
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (!component || component->started_ || !component->enabled_ || component->removed_ ||
          component->Owner().IsDestroyed()) {
        continue;
      }
      component->started_ = true;
      started_.push_back(component);
      component->Safely([&] { component->OnStart(); });
    }
  }
}

template <typename Visit>
void Stage::ForEachEnabled(Visit visit) {
  for (const Ref<Component>& ref : started_) {
    Component& component = *ref;
    if (!component.enabled_ || component.removed_) continue;
    // IsDestroyed() climbs the tree, so it is asked only when something is doomed.
    if (!doomed_nodes_.empty() && component.Owner().IsDestroyed()) continue;
    component.Safely([&] { visit(component); });
  }
}

void Stage::RunTasks() {
  const int64_t frame = Clock::Get().FrameCount();
  for (size_t i = 0; i < tasks_.size(); ++i) {
    // A step may start tasks, which moves the list.
    Task& task = *tasks_[i].task;
    Component& owner = *tasks_[i].owner;
    // Stopped tasks are passed over here and leave the list in DestroyDoomed().
    if (!task.IsRunning() || tasks_[i].started_in == frame) continue;
    if (owner.removed_ || owner.Owner().IsDestroyed()) continue;
    if (!owner.Safely([&] { task.Step(); })) task.Stop();
  }
}

void Stage::SendPause(bool paused) {
  ForEachEnabled([paused](Component& component) { component.OnPause(paused); });
}

void Stage::SendFocus(bool focused) {
  ForEachEnabled([focused](Component& component) { component.OnFocus(focused); });
}

void Stage::Quit() {
  ForEachEnabled([](Component& component) { component.OnQuit(); });
  TearDown(true);
}

void Stage::TearDown(bool kept_too) {
  tearing_down_ = true;
  // A component's last act may be to open something, which must go as well.
  do {
    DestroyDoomed();
    for (const auto& node : root_->children_) {
      if (kept_too || !node->kept_) node->Destroy();
    }
  } while (!doomed_nodes_.empty());
  tearing_down_ = false;
}

// Tells a node before its children. The copy includes children already marked destroyed, which
// Children() would leave out, and the parent check skips any that an End() call has moved
// elsewhere. A node doomed both itself and through an ancestor comes here twice.
void Stage::EndAll(Node& node) {
  for (size_t i = 0; i < node.components_.size(); ++i) node.components_[i]->End();
  std::vector<Ref<Node>> children;
  for (const auto& child : node.children_) children.push_back(*child);
  for (const Ref<Node>& child : children) {
    if (child->parent_ == &node) EndAll(*child);
  }
}

void Stage::DestroyDoomed() {
  // Everything is told first and freed afterwards, so that what ends together can still meet.
  size_t nodes_told = 0;
  size_t components_told = 0;
  // Both lists may grow while End() runs, so their sizes are read again on each pass.
  while (nodes_told < doomed_nodes_.size() || components_told < doomed_components_.size()) {
    if (nodes_told < doomed_nodes_.size()) {
      EndAll(*doomed_nodes_[nodes_told++]);
    } else {
      doomed_components_[components_told++]->End();
    }
  }
  // Must come before anything is freed, because using a dead owner handle throws. It also precedes
  // the early return, so finished tasks go even when nothing is doomed.
  std::erase_if(tasks_, [](const OwnedTask& owned) {
    return !owned.task->IsRunning() || owned.owner->ended_ || owned.owner->Owner().IsDestroyed();
  });
  if (nodes_told + components_told == 0) return;

  for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
    if (!component) continue;
    Component* const gone = &*component;
    Node& node = gone->Owner();
    // The borrowed widget pointer goes first; the next line frees the component.
    std::erase_if(node.widgets_, [gone](Component* widget) { return widget == gone; });
    std::erase_if(node.components_, [gone](const auto& held) { return held.get() == gone; });
  }
  for (const Ref<Node>& node : std::exchange(doomed_nodes_, {})) {
    // Dropping the returned pointer frees the whole subtree. A handle is empty here when a doomed
    // ancestor was freed earlier in the loop.
    if (node) node->Detach();
  }
  std::erase_if(started_, [](const Ref<Component>& component) { return !component; });
}

void Stage::SortLayers() {
  const auto layer = [](const std::unique_ptr<Node>& node) { return node->layer; };
  if (!std::ranges::is_sorted(root_->children_, {}, layer)) {
    // Stable, so nodes on the same layer keep their sibling order: layers 0, 5, 0 become 0, 0, 5
    // with the two zeros in their old order.
    std::ranges::stable_sort(root_->children_, {}, layer);
  }
}

void Stage::Draw(Painter& painter) {
  SortLayers();
  Draw(*root_, painter, kCanvas);
}

// Draws the node's widgets, then its children, then the widgets' DrawOver(). The parent's
// rectangle is handed down, which saves climbing the tree for each node. Changes to the painter's
// state reach the children and are undone at the end.
void Stage::Draw(const Node& node, Painter& painter, const Rect& parent_rect) {
  if (node.opacity <= 0 || node.scale.x == 0 || node.scale.y == 0) return;
  const Painter::State outer = painter.state;
  const Rect rect = node.place.RectIn(parent_rect);
  Transform& transform = painter.state.transform;
  transform =
      transform * Transform::Of(node.place.PositionIn(parent_rect), node.rotation, node.scale);
  if (node.on_whole_pixels && painter.to_pixels) {
    // The pixels lie upright on the world: a scale and a shift. Working back from the rounded
    // pixel makes every place that rounds to it the very same, to the last bit.
    const Transform& to_pixels = *painter.to_pixels;
    const Vec2 scale(to_pixels.x_axis.x, to_pixels.y_axis.y);
    // With a scale of 2 and no shift, 10.3 and 10.4 become 20.6 and 20.8, both round to 21, and
    // both return as 10.5.
    transform.origin = (glm::round(to_pixels.Apply(transform.origin)) - to_pixels.origin) / scale;
  }
  if (node.is_sunk) transform = transform * Sinking(rect);
  painter.state.opacity *= node.opacity;

  for (Widget* widget : node.widgets_) widget->Draw(painter, rect);
  if (!node.clips || painter.ClipTo(rect, node.clip_radius)) {
    ForEachActiveChild(node, [&](const Node& child) { Draw(child, painter, rect); });
  }
  // The clip is for the children only; DrawOver() keeps the node's transform and opacity.
  painter.state.clip = outer.clip;
  for (Widget* widget : node.widgets_) widget->DrawOver(painter, rect);
  painter.state = outer;
}

Ref<Node> Stage::HitTest(Vec2 point) {
  SortLayers();
  Node* const hit = kCanvas.Contains(point) ? HitTest(*root_, point, kCanvas) : nullptr;
  return hit ? Ref<Node>(*hit) : nullptr;
}

// Takes the point into each node's own space on the way down and tries children in reverse drawing
// order, so the uppermost hit wins and a child beats its parent. Sinking is left out, so a pressed
// button keeps its full area.
Node* Stage::HitTest(Node& node, Vec2 in_parent, const Rect& parent_rect) {
  if (!node.active_ || node.destroyed_) return nullptr;
  const auto local = Transform::Of(node.place.PositionIn(parent_rect), node.rotation, node.scale)
                         .Unapply(in_parent);
  // A node scaled to nothing has no inverse, so nothing in it can be hit.
  if (!local) return nullptr;
  const Rect rect = node.place.RectIn(parent_rect);
  // Clipping shields the children alone and goes by the plain rectangle, without the rounded
  // corners.
  if (!node.clips || rect.Contains(*local)) {
    for (const auto& child : node.children_ | std::views::reverse) {
      if (Node* hit = HitTest(*child, *local, rect)) return hit;
    }
  }
  const auto covers = [&](const Widget* widget) { return widget->Covers(*local, rect); };
  const bool blocked = node.blocks_input && rect.Contains(*local);
  return blocked || std::ranges::any_of(node.widgets_, covers) ? &node : nullptr;
}

// Nearest first, beginning with the node's own widgets.
std::vector<Ref<Widget>> Stage::WidgetsAbove(const Node& node) {
  std::vector<Ref<Widget>> widgets;
  for (const Node* at = &node; at; at = at->parent_) {
    for (Widget* widget : at->widgets_) widgets.push_back(*widget);
  }
  return widgets;
}

Ref<Node> CreateNode(std::string name) { return Stage::Get().Root().AddChild(std::move(name)); }

Ref<Node> FindInScene(std::string_view name) {
  return Stage::Get().Root().FindActive([name](Node& node) { return node.name == name; });
}

Ref<Node> FindTagged(std::string_view tag) {
  Ref<Node> uppermost;
  Stage::Get().Root().FindActive([&](Node& node) {
    if (node.tag == tag) uppermost = node;
    // Returning false keeps the search going through all active nodes, so the last match in
    // drawing order remains.
    return false;
  });
  return uppermost;
}

}  // namespace plumtail
