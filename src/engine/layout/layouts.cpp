/*
 * Turns expanded layout elements into nodes with components. Build and BuildScene hand elements to
 * BuildAll, which fills whole trees through the recursive Fill before it awakens them, and
 * destroys them if an element fails. Fill keeps a fixed order of the node's own fields, its
 * children and then its components, because an animator uses the first two while it is configured.
 */
#include "engine/layout/layouts.h"

#include <fmt/format.h>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/stage.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drag_area.h"
#include "engine/widgets/flow.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"

namespace plumtail {
namespace {

constexpr std::string_view kIconPrefix = "icon:";

// Already names its file and line.
class PlacedError : public FormatError {
  using FormatError::FormatError;
};

template <typename Body>
void Placed(const LayoutElement& element, Body body) {
  // The innermost element names the place, and the levels around it pass that error on as it is.
  // Other standard exceptions become a FormatError too, which is the type that BuildAll catches to
  // clean up.
  try {
    body();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::exception& error) {
    throw PlacedError(fmt::format("{}: {}", element.where, error.what()));
  }
}

std::unique_ptr<Component> WidgetFor(const std::string& tag) {
  if (tag == "node") return nullptr;
  if (tag == "box") return std::make_unique<Box>();
  if (tag == "image") return std::make_unique<Image>();
  if (tag == "text") return std::make_unique<Label>();
  if (tag == "skeleton") return std::make_unique<SkeletonView>();
  if (tag == "button") return std::make_unique<Button>();
  if (tag == "toggle") return std::make_unique<Toggle>();
  if (tag == "progress") return std::make_unique<ProgressBar>();
  if (tag == "slider") return std::make_unique<Slider>();
  if (tag == "scroll") return std::make_unique<ScrollView>();
  if (tag == "input") return std::make_unique<TextInput>();
  throw FormatError(fmt::format("there is no element or kit <{}>", tag));
}

// Both edges stretch the node, one edge pins it, and neither centres it.
void PlaceOnAxis(Placement& place, int axis, std::optional<float> low, std::optional<float> high,
                 float size) {
  // With low 10 and high 20 the anchors are 0 and 1, the extent is -30 and the offset (10 - 20) /
  // 2 = -5; size is ignored. With only high 20 both anchors and the pivot are 1 and the offset is
  // -20.
  place.anchor_min[axis] = low ? 0 : high ? 1 : 0.5f;
  place.anchor_max[axis] = high ? 1 : low ? 0 : 0.5f;
  place.pivot[axis] = (place.anchor_min[axis] + place.anchor_max[axis]) / 2;
  place.extent[axis] = low && high ? -(*low + *high) : size;
  place.offset[axis] = (low.value_or(0) - high.value_or(0)) / (low && high ? 2 : 1);
}

Placement ReadPlacement(const LayoutElement& element) {
  constexpr std::string_view kEdges[] = {"left", "top", "right", "bottom"};
  std::optional<float> edges[4];
  for (int i = 0; i < 4; ++i) {
    // An edge given by its own name overrides its share of the inset.
    if (element.Has("inset")) edges[i] = element.Edges("inset")[i];
    if (element.Has(kEdges[i])) edges[i] = element.Number(kEdges[i]);
  }
  Placement place;
  PlaceOnAxis(place, 0, edges[0], edges[2], element.Number("width"));
  // y points up, so bottom is the low edge here.
  PlaceOnAxis(place, 1, edges[3], edges[1], element.Number("height"));
  const Vec2 pivot = element.Pair("pivot", place.pivot);
  for (int axis = 0; axis < 2; ++axis) {
    // An edge stays where it was put, whatever the pivot; x and y place the pivot itself.
    if (edges[axis] || edges[axis + 2]) {
      // For left 10, width 50 and pivot 0.5, the pivot moves from 0 to 0.5 and the offset from 10
      // to 35.
      place.offset[axis] += place.extent[axis] * (pivot[axis] - place.pivot[axis]);
    }
  }
  place.pivot = pivot;
  place.offset += Vec2(element.Number("x"), element.Number("y"));
  return place;
}

}  // namespace

// Until find_text is replaced, "@id" shows the id itself.
Layouts::Layouts() : find_text([](const std::string& id) { return id; }) {
  for (const TextAssetPtr& file : Bundle::BuiltIn().layouts) library_.Add(file->name, file->text);
  Register<DragArea>("DragArea");
}

Color Layouts::ThemeColor(std::string_view name) const {
  const std::string* value = library_.ThemeValue("color", name);
  // A name that the theme lacks is parsed as a colour itself, so "#rrggbb" needs no entry.
  if (const auto color = Color::Parse(value ? *value : name)) return *color;
  throw FormatError(fmt::format("there is no colour \"{}\"", name));
}

int Layouts::ThemeLayer(std::string_view name) const {
  if (const std::string* value = library_.ThemeValue("layer", name)) return ParseInt(*value);
  throw FormatError(fmt::format("there is no layer \"{}\"", name));
}

SpritePtr Layouts::FindSprite(const std::string& name) const {
  // Without a find_icon the whole name, prefix included, is looked for in the bundle.
  const SpritePtr sprite = name.starts_with(kIconPrefix) && find_icon
                               ? find_icon(name.substr(kIconPrefix.size()))
                               : Bundle::BuiltIn().sprites.Find(name);
  if (!sprite) throw FormatError(fmt::format("there is no sprite \"{}\"", name));
  return sprite;
}

Ref<Node> Layouts::Build(std::string_view name, Node& parent) {
  return BuildAll({&library_.Expanded(name), 1}, parent).front();
}

void Layouts::BuildScene(std::string_view name) {
  // The scene element itself gets no node, so its own attributes go unread.
  BuildAll(library_.Expanded(name).children, Stage::Get().Root());
}

std::vector<Ref<Node>> Layouts::BuildAll(std::span<const LayoutElement> elements, Node& parent) {
  std::vector<Ref<Node>> nodes;
  try {
    for (const LayoutElement& element : elements) {
      // The node is listed before it is filled, so that one that fails halfway is destroyed with
      // the rest.
      Fill(*nodes.emplace_back(parent.AddChild("")), element);
    }
  } catch (const FormatError&) {
    for (const Ref<Node>& node : nodes) node->Destroy();
    throw;
  }
  // Two loops, so that the last node has been awakened before the first is enabled.
  for (const Ref<Node>& node : nodes) node->AwakenAll();
  for (const Ref<Node>& node : nodes) node->RefreshEnabled();
  return nodes;
}

void Layouts::Fill(Node& node, const LayoutElement& element) {
  Placed(element, [&] {
    // Comes first because an animator's x and y tracks take the offset set here as their rest
    // position.
    ReadNode(node, element);
    // A scroll view moves one node, which holds its children.
    Node& holder = element.tag == "scroll" ? *node.AddChild("Content") : node;
    for (const LayoutElement& child : element.children) {
      if (child.tag != "animator") Fill(*holder.AddChild(""), child);
    }
    if (element.Has("flow")) Attach(holder, std::make_unique<Flow>(), element);
    AddComponents(node, element);
    element.RequireAllRead();
  });
}

void Layouts::ReadNode(Node& node, const LayoutElement& element) const {
  node.name = element.Text("name");
  node.tag = element.Text("tag");
  node.active_ = element.Flag("active", true);
  node.place = ReadPlacement(element);
  node.scale = element.Pair("scale", Vec2(1));
  node.rotation = element.Number("rotation");
  node.opacity = element.Number("opacity", 1);
  node.blocks_input = element.Flag("block");
  node.clips = element.Flag("clip");
  // The radius is read only for a clipping node; elsewhere it is an error unless a component reads
  // it.
  if (node.clips) node.clip_radius = element.Number("radius");
  node.ignores_flow = element.Flag("free");
  if (element.Has("layer")) node.layer = ThemeLayer(element.Text("layer"));
}

void Layouts::AddComponents(Node& node, const LayoutElement& element) {
  // The widget goes on before the animators, whose tracks look up the node's image or box as they
  // are read.
  if (auto widget = WidgetFor(element.tag)) Attach(node, std::move(widget), element);
  for (const LayoutElement& child : element.children) {
    if (child.tag != "animator") continue;
    // Reports a fault in the animator at its own line, not at its owner's.
    Placed(child, [&] { Attach(node, std::make_unique<Animator>(), child); });
  }
  for (const std::string& name : SplitWords(element.Text("component"))) {
    const auto factory = components_.find(name);
    if (factory == components_.end()) throw FormatError("there is no component " + name);
    Attach(node, factory->second(), element);
  }
}

void Layouts::Attach(Node& node, std::unique_ptr<Component> component,
                     const LayoutElement& element) {
  // Attached first, since Configure may need the owner, as the animator's does.
  node.Attach(std::move(component)).Configure(element);
}

Ref<Node> Instantiate(std::string_view layout) { return Instantiate(layout, Stage::Get().Root()); }

Ref<Node> Instantiate(std::string_view layout, Node& parent) {
  return Layouts::Get().Build(layout, parent);
}

}  // namespace plumtail
