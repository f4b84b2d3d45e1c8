/*
 * Keeps the scene tree: ownership, activity, search, messages and placement. Destroying a node
 * only marks it and lists it with the stage, so it stays among its parent's children until the
 * stage detaches it; code that counts, lists or searches children skips marked ones. Sizes and
 * positions are not stored but worked out from the placement by walking up to the canvas.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "engine/scene/stage.h"
#include "engine/scene/widget.h"

namespace plumtail {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, or returns null on failure. The raw name then
  // serves, and freeing null does nothing.
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = readable ? readable : type.name();
  std::free(readable);
  return Replace(name, "plumtail::", "");
}

void ThrowDeadRef(const std::type_info& pointer_type) {
  throw std::logic_error(fmt::format("An empty handle was used as {}", TypeName(pointer_type)));
}

Node::Node(std::string node_name, Node* parent) : name(std::move(node_name)), parent_(parent) {}

// Defined here because the header only forward-declares Component, and unique_ptr needs the full
// type to delete one.
Node::~Node() = default;

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

bool Node::IsActiveInScene() const { return active_ && (!parent_ || parent_->IsActiveInScene()); }

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshEnabled();
}

void Node::RefreshEnabled() {
  // By index, here and below: a component that is called may add more.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshEnabled();
  for (const Ref<Node>& child : Children()) child->RefreshEnabled();
}

// Marks this node alone; for descendants IsDestroyed() finds the mark by looking upwards. The
// early return keeps a node from being listed twice.
void Node::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Stage::Get().doomed_nodes_.push_back(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsDestroyed() const { return destroyed_ || (parent_ && parent_->IsDestroyed()); }

void Node::KeepAcrossScenes() {
  if (Parent()) return parent_->KeepAcrossScenes();
  kept_ = true;
}

Ref<Node> Node::Parent() const {
  // The parent of a top-level node is the root, which has no parent itself and is hidden here.
  // Path() relies on this to leave the root out.
  return parent_ && parent_->parent_ ? Ref<Node>(*parent_) : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : children_) {
    if (!child->destroyed_) children.push_back(*child);
  }
  return children;
}

Ref<Node> Node::AddChild(std::string child_name) {
  return *children_.emplace_back(new Node(std::move(child_name), this));
}

std::unique_ptr<Node> Node::Detach() {
  const auto at = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*at);
  parent_->children_.erase(at);
  return self;
}

void Node::SetParent(Node& parent) {
  if (parent.IsInside(*this)) throw std::logic_error(Path() + " cannot go inside itself");
  // Detach() looks in the old parent's list, so it must run before parent_ changes.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  RefreshEnabled();
}

int Node::SiblingIndex() const {
  int index = 0;
  for (auto at = parent_->children_.begin(); at->get() != this; ++at) index += !(*at)->destroyed_;
  return index;
}

// Counts only living siblings. With A, a destroyed B, C and D, moving D to 1 steps past A and
// inserts it before B.
void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto at = parent_->children_.begin();
  for (; at != parent_->children_.end() && index > 0; ++at) index -= !(*at)->destroyed_;
  parent_->children_.insert(at, std::move(self));
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Breadth first, so the nearest match wins. For "A/B", an A with no B inside does not end the
// search: it is queued like its siblings, and later ones are tried.
Ref<Node> Node::TryFind(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<const Node*> queue = {this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->destroyed_) continue;
      if (child->name == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return *child;
        if (const Ref<Node> found = child->TryFind(path.substr(slash + 1))) return found;
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Ref<Node> Node::Find(std::string_view path) const {
  if (const Ref<Node> found = TryFind(path)) return found;
  throw std::runtime_error(fmt::format("{} has no node \"{}\"", Path(), path));
}

Ref<Node> Node::FindActive(const std::function<bool(Node&)>& test) {
  if (!active_ || destroyed_) return nullptr;
  if (test(*this)) return *this;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (const Ref<Node> found = children_[i]->FindActive(test)) return found;
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  // widgets_ borrows what components_ owns, so a widget must leave both lists together.
  if (auto* widget = dynamic_cast<Widget*>(component.get())) widgets_.push_back(widget);
  return *components_.emplace_back(std::move(component));
}

void Node::Awaken(Component& component) {
  component.Create();
  component.RefreshEnabled();
}

void Node::AwakenAll() {
  for (const Ref<Node>& child : Children()) child->AwakenAll();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Create();
}

bool Node::Send(std::string_view message, std::string_view argument) {
  bool handled = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    // No short circuit: later components get the message even after one has handled it.
    handled |= components_[i]->Receive(message, argument);
  }
  return handled;
}

void Node::SendUpwards(std::string_view message, std::string_view argument) {
  for (Node* node = this; node; node = node->parent_) {
    if (node->Send(message, argument)) return;
  }
  throw std::runtime_error(fmt::format("Nothing above {} handles \"{}\"", Path(), message));
}

Rect Node::LocalRect() const { return place.RectIn(ParentRect()); }

// Size is the anchor span plus the extent. With span 100 and extent -20, asking for 50 adds -30
// and leaves extent -50.
void Node::SetSize(Vec2 size) { place.extent += size - Size(); }

Vec2 Node::Position() const { return place.PositionIn(ParentRect()); }

// The inner difference is the anchor point. With that at 50 and offset 10, asking for 20 sets the
// offset to -30.
void Node::SetPosition(Vec2 position) { place.offset = position - (Position() - place.offset); }

void Node::SetWorldPosition(Vec2 position) { SetPosition(parent_->FromWorld(position)); }

Transform Node::ToWorld() const {
  const Transform local = Transform::Of(Position(), rotation, scale);
  return parent_ ? parent_->ToWorld() * local : local;
}

// Children go first, so a widget is arranged after everything active below it.
void Node::Arrange() {
  for (const auto& child : children_) {
    if (child->active_ && !child->destroyed_) child->Arrange();
  }
  for (Widget* widget : widgets_) widget->Arrange();
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace plumtail
