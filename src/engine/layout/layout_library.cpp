/*
 * Turns XML sources into named definitions and pastes them together on demand. Add files each
 * top-level element by kind; Expanded takes a layout through Expand, which settles conditions,
 * repeats, styles, includes and kits before it goes down into the children. What is pasted goes
 * through Expand again, so kits may use other kits. Results stay in expanded_, and the references
 * handed out point into it until Remove drops that layout.
 */
#include "engine/layout/layout_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "base/format.h"
#include "base/formats/xml.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail {
namespace {

// Depth grows with children and repeats as well as with pasting, so this also bounds plain
// nesting.
constexpr int kDeepestNesting = 64;
constexpr std::string_view kLayout = "layout";

LayoutElement Convert(const XmlFile& file, pugi::xml_node node) {
  LayoutElement element{node.name(), file.Where(node)};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.Set(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(file, child));
  }
  return element;
}

// An attribute that is only the placeholder of an empty value is dropped, so its default holds.
void Substitute(LayoutElement& element, const std::string& word, const std::string& value) {
  const std::string placeholder = "{" + word + "}";
  // An empty "if" is kept because Expand drops the element for it; without the attribute the
  // element would stay.
  std::erase_if(element.attributes, [&](const LayoutElement::Attribute& attribute) {
    return value.empty() && attribute.value == placeholder && attribute.name != "if";
  });
  for (auto& attribute : element.attributes) {
    attribute.value = Replace(attribute.value, placeholder, value);
  }
  for (LayoutElement& child : element.children) Substitute(child, word, value);
}

bool FillContentSlot(LayoutElement& element, const std::vector<LayoutElement>& content) {
  auto& children = element.children;
  const auto slot = std::ranges::find(children, "content", &LayoutElement::tag);
  // The content takes the slot's own place among its siblings. The search ends at the first slot
  // found, so the content goes in once.
  if (slot != children.end()) {
    children.insert(children.erase(slot), content.begin(), content.end());
    return true;
  }
  return std::ranges::any_of(children,
                             [&](auto& child) { return FillContentSlot(child, content); });
}

// Gives `pasted` the attributes and children of the element that it replaces.
LayoutElement Merge(LayoutElement pasted, const LayoutElement& use) {
  // Errors about the pasted element then point at where it was used, while its children keep their
  // own places.
  pasted.where = use.where;
  for (const auto& attribute : use.attributes) {
    // A kit with component "A" used with component "B" ends up with "A B"; other attributes of the
    // use replace the kit's.
    const bool adds_up = attribute.name == "component" && pasted.Has("component");
    pasted.Set(attribute.name, (adds_up ? pasted.Text("component") + " " : "") + attribute.value);
  }
  if (!FillContentSlot(pasted, use.children)) {
    pasted.children.insert(pasted.children.end(), use.children.begin(), use.children.end());
  }
  return pasted;
}

LayoutElement PasteKit(const LayoutElement& kit, LayoutElement use) {
  LayoutElement pasted = kit.children.front();
  for (const auto& parameter : kit.attributes) {
    if (parameter.name == "name") continue;
    // Take removes the parameter from the use, or Merge would copy it on as an attribute. The
    // use's children come in only at Merge, so their placeholders are not filled from this kit.
    Substitute(pasted, parameter.name, use.Take(parameter.name).value_or(parameter.value));
  }
  return Merge(std::move(pasted), use);
}

}  // namespace

void LayoutLibrary::Add(const std::string& source, const std::string& xml) {
  const XmlFile file(xml, source);
  for (LayoutElement& element : Convert(file, file.Root()).children) {
    const std::string& tag = element.tag;
    const bool is_theme = tag == "kit" || tag == "style" || tag == "color" || tag == "layer";
    const std::string name = element.Text("name");
    const auto fail = [&](std::string_view problem) {
      throw FormatError(fmt::format("{}: \"{}\" {}", element.where, name, problem));
    };
    Definitions& definitions = definitions_[is_theme ? tag : std::string(kLayout)];
    // Names are unique within a kind, across sources, so a kit and a style may share one.
    if (name.empty() || definitions.contains(name)) fail("is not a new name");
    if (tag == "kit" && element.children.size() != 1) fail("must hold exactly one element");
    definitions.emplace(name, std::move(element));
  }
}

void LayoutLibrary::Remove(const std::string& name) {
  definitions_[std::string(kLayout)].erase(name);
  // Otherwise Expanded would go on answering with the dropped layout.
  expanded_.erase(name);
}

const LayoutElement& LayoutLibrary::Expanded(std::string_view name) {
  if (const auto found = expanded_.find(name); found != expanded_.end()) return found->second;
  std::vector<LayoutElement> result;
  Expand(Require(kLayout, name, "layouts"), result, 0);
  return expanded_.emplace(name, std::move(result.at(0))).first->second;
}

std::vector<std::string> LayoutLibrary::Names() const {
  const auto layouts = definitions_.find(kLayout);
  if (layouts == definitions_.end()) return {};
  const auto names = std::views::keys(layouts->second);
  return {names.begin(), names.end()};
}

const std::string* LayoutLibrary::ThemeValue(std::string_view tag, std::string_view name) const {
  const auto kind = definitions_.find(tag);
  if (kind == definitions_.end()) return nullptr;
  const auto found = kind->second.find(name);
  return found == kind->second.end() ? nullptr : found->second.Find("value");
}

const LayoutElement& LayoutLibrary::Require(std::string_view tag, std::string_view name,
                                            const std::string& where) const {
  if (const auto kind = definitions_.find(tag); kind != definitions_.end()) {
    if (const auto found = kind->second.find(name); found != kind->second.end())
      return found->second;
  }
  throw FormatError(fmt::format("{}: there is no {} \"{}\"", where, tag, name));
}

void LayoutLibrary::Expand(LayoutElement element, std::vector<LayoutElement>& into,
                           int depth) const {
  if (depth > kDeepestNesting) throw FormatError(element.where + ": a layout holds itself");
  // An absent condition equals neither text, so the element stays. It is settled before the repeat
  // and so decides for all the copies at once.
  if (const auto condition = element.Take("if"); condition == "" || condition == "false") return;
  if (const auto count = element.Take("repeat")) {
    // A repeat of 3 gives i = 0, 1, 2 and n = 1, 2, 3. Substitute reaches the children too, so an
    // inner repeat finds the outer one's numbers already filled in.
    for (int i = 0; i < ParseInt(*count); ++i) {
      LayoutElement copy = element;
      Substitute(copy, "i", std::to_string(i));
      Substitute(copy, "n", std::to_string(i + 1));
      Expand(std::move(copy), into, depth + 1);
    }
    return;
  }
  // Styles come before pasting, so that a style can supply a kit's parameters.
  ApplyStyles(element);

  if (element.tag == "include") {
    const LayoutElement& layout =
        Require(kLayout, element.Take("layout").value_or(""), element.where);
    return Expand(Merge(layout, element), into, depth + 1);
  }
  const auto kits = definitions_.find("kit");
  if (kits != definitions_.end() && kits->second.contains(element.tag)) {
    const LayoutElement& kit = kits->second.at(element.tag);
    return Expand(PasteKit(kit, std::move(element)), into, depth + 1);
  }

  // A child may become none, one or several elements, so the list is emptied and filled again in
  // order.
  for (LayoutElement& child : std::exchange(element.children, {})) {
    Expand(std::move(child), element.children, depth + 1);
  }
  // Pasting has marked some attributes as read through Has and Text; from here on only the
  // builder's reads should count.
  for (auto& attribute : element.attributes) attribute.was_read = false;
  into.push_back(std::move(element));
}

void LayoutLibrary::ApplyStyles(LayoutElement& element) const {
  // The element's own attributes win, then those of a later style.
  const std::vector<std::string> names = SplitWords(element.Take("style").value_or(""));
  // For "a b" the attributes of b are set first, and a fills in only what is still missing.
  for (const std::string& name : names | std::views::reverse) {
    for (const auto& attribute : Require("style", name, element.where).attributes) {
      if (attribute.name != "name" && !element.Has(attribute.name)) {
        element.Set(attribute.name, attribute.value);
      }
    }
  }
}

}  // namespace plumtail
