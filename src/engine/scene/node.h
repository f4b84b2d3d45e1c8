#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace plumtail {

class Component;
class Widget;

// Where a node's rectangle lies in its parent's. The anchors are shares of the parent's rectangle,
// from its lower left corner. On an axis where they differ the node stretches with its parent.
struct Placement {
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  // The point of its own rectangle that the node is placed, turned and scaled by.
  Vec2 pivot{0.5f};
  // From the anchors to the pivot.
  Vec2 offset{};
  // The size beyond the span between the anchors.
  Vec2 extent{};

  Vec2 SizeIn(const Rect& parent) const {
    return parent.Size() * (anchor_max - anchor_min) + extent;
  }
  Vec2 PositionIn(const Rect& parent) const {
    return parent.At(glm::mix(anchor_min, anchor_max, pivot)) + offset;
  }
  // In the node's own space, whose origin is the pivot.
  Rect RectIn(const Rect& parent) const {
    const Vec2 size = SizeIn(parent);
    return {-size * pivot, size * (1.f - pivot)};
  }

  // Positive insets move an edge inwards from its anchor.
  Vec2 LowerLeftInset() const { return offset - extent * pivot; }
  Vec2 UpperRightInset() const { return -(offset + extent * (1.f - pivot)); }
  void SetInsets(Vec2 lower_left, Vec2 upper_right) {
    extent = -(lower_left + upper_right);
    offset = lower_left + extent * pivot;
  }
};

// One element of the scene tree. It owns its children and its components. A later sibling is drawn
// over an earlier one.
class Node final : public Referable {
 public:
  ~Node();

  std::string name;
  std::string tag;
  Placement place;
  Vec2 scale{1};
  float rotation = 0;  // Degrees, anticlockwise.
  float opacity = 1;   // Of the children too.
  // Orders the nodes at the top of the tree: a higher layer is drawn over a lower one.
  int layer = 0;
  // Presses on the rectangle do not reach what lies beneath.
  bool blocks_input = false;
  // The children show only within the rectangle, whose corners may be rounded.
  bool clips = false;
  float clip_radius = 0;
  // Stays where it is placed although its parent lays its children out in a flow.
  bool ignores_flow = false;
  // Drawn a little smaller and lower, as a pressed button is.
  bool is_sunk = false;
  // Its place is rounded to the nearest pixel, so that a slow motion changes the picture only
  // when it has gone a whole pixel further, and then shows the same picture a pixel on.
  bool on_whole_pixels = false;

  // "Canvas/Window/Button"
  std::string Path() const;

  // --- Activity and lifetime

  bool IsActive() const { return active_; }
  // Active, and so is everything above it.
  bool IsActiveInScene() const;
  void SetActive(bool active);

  // Takes effect at the end of the frame. Until then the node can be used, but it takes no input
  // and no search finds it.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const;

  // Lets the top-level node that holds this one survive scene loads.
  void KeepAcrossScenes();

  // --- The tree

  // Empty for a node at the top of the tree.
  Ref<Node> Parent() const;
  // Those that are not destroyed, in drawing order.
  std::vector<Ref<Node>> Children() const;
  Ref<Node> AddChild(std::string child_name);
  // Keeps the placement, so the node moves with its new parent. It becomes the last child.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  // An index beyond the ends stands for that end.
  void SetSiblingIndex(int index);
  bool IsInside(const Node& ancestor) const;

  // The nearest descendant of that name, active or not. "A/B" is a B somewhere inside an A.
  Ref<Node> TryFind(std::string_view path) const;
  // The same, but a missing node is an error that names both.
  Ref<Node> Find(std::string_view path) const;
  template <typename T>
  Ref<T> Find(std::string_view path) const {
    return Find(path)->Require<T>();
  }
  // The first node for which `test` holds, from this one down, in drawing order.
  Ref<Node> FindActive(const std::function<bool(Node&)>& test);

  // --- Components

  template <typename T, typename... Arguments>
  Ref<T> Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    const Ref<T> added = *component;
    Awaken(Attach(std::move(component)));
    return added;
  }
  // Empty when the node has none.
  template <typename T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return *found;
    }
    return nullptr;
  }
  template <typename T>
  Ref<T> Require() const {
    const Ref<T> found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return found;
  }
  // From this node upwards.
  template <typename T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }

  // Calls each of the node's components that handles the message; false when none does.
  bool Send(std::string_view message, std::string_view argument = {});
  // Sends to this node, else to the nearest one above that handles it; an error when none does.
  void SendUpwards(std::string_view message, std::string_view argument = {});

  // --- Geometry

  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  // Of the pivot, from the parent's pivot.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 WorldCenter() const { return ToWorld().Apply(LocalRect().Center()); }
  Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
  Transform ToWorld() const;
  // A world point in the node's own space; the origin when the node is scaled to nothing.
  Vec2 FromWorld(Vec2 point) const { return ToWorld().Unapply(point).value_or(Vec2(0)); }

  // Lays out flows and self-sizing texts below this node now, instead of before the next drawing.
  void Arrange();

 private:
  friend class Component;
  friend class Layouts;
  friend class Stage;

  Node(std::string node_name, Node* parent);

  Component& Attach(std::unique_ptr<Component> component);
  void Awaken(Component& component);
  void AwakenAll();
  void RefreshEnabled();
  std::unique_ptr<Node> Detach();
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : kCanvas; }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Node* parent_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Widget*> widgets_;
  bool active_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
};

}  // namespace plumtail
