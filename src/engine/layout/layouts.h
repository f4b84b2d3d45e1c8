#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/layout/layout_library.h"
#include "engine/scene/component.h"
#include "engine/service.h"

namespace plumtail {

// Builds nodes from the layout files.
class Layouts : public Service<Layouts> {
 public:
  // Starts with the built-in layouts.
  Layouts();

  // Makes component="Name" available to layouts.
  template <typename T>
  void Register(const std::string& name) {
    components_[name] = [] { return std::make_unique<T>(); };
  }

  LayoutLibrary& Library() { return library_; }

  // The game's own look-ups, for text="@id" and sprite="icon:name".
  std::function<std::string(const std::string& id)> find_text;
  std::function<SpritePtr(const std::string& name)> find_icon;

  // Each throws FormatError for an unknown name.
  Color ThemeColor(std::string_view name) const;
  int ThemeLayer(std::string_view name) const;
  SpritePtr FindSprite(const std::string& name) const;

  // The layout's nodes, whose components are created before it returns. Throws FormatError,
  // naming the file and line, and then leaves nothing behind.
  Ref<Node> Build(std::string_view name, Node& parent);
  // The children of a <scene> become top-level nodes.
  void BuildScene(std::string_view name);

 private:
  using Factory = std::function<std::unique_ptr<Component>()>;

  std::vector<Ref<Node>> BuildAll(std::span<const LayoutElement> elements, Node& parent);
  void Fill(Node& node, const LayoutElement& element);
  void ReadNode(Node& node, const LayoutElement& element) const;
  void AddComponents(Node& node, const LayoutElement& element);
  static void Attach(Node& node, std::unique_ptr<Component> component,
                     const LayoutElement& element);

  LayoutLibrary library_;
  std::map<std::string, Factory, std::less<>> components_;
};

// Builds the layout at the top of the scene, or inside `parent` as its last child.
Ref<Node> Instantiate(std::string_view layout);
Ref<Node> Instantiate(std::string_view layout, Node& parent);

// The same, answering the component of the layout's own node.
template <typename T, typename... Parent>
Ref<T> Instantiate(std::string_view layout, Parent&... parent) {
  return Instantiate(layout, parent...)->template Require<T>();
}

}  // namespace plumtail
