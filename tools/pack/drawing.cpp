/*
 * Turns one sprite into a standalone SVG text by walking its element tree and copying it into a
 * new document. A Library first indexes the drawings by id and splits their CSS into custom
 * properties, kept by selector, and plain rules, kept as text. During the walk the properties in
 * force pass down by value, so what a child sets stays out of its siblings. Referenced elements
 * are filled in by the same walk, so parts may nest.
 */
#include "pack/drawing.h"

#include <fmt/format.h>

#include "base/text.h"

namespace plumtail::pack {
namespace {

// Bounds both the recursion of Fill and the replacements in Resolve, so a part or property that
// refers to itself ends in an error.
constexpr int kDeepestNesting = 100;

// Moves the custom properties of "a:b; --c:d" into `variables` and answers the rest.
std::string TakeVariables(std::string_view declarations, Variables& variables) {
  std::string rest;
  for (const std::string& piece : Split(declarations, ';')) {
    const std::string_view declaration = Trim(piece);
    const size_t colon = declaration.find(':');
    if (declaration.starts_with("--") && colon != std::string_view::npos) {
      variables[std::string(Trim(declaration.substr(0, colon)))] =
          Trim(declaration.substr(colon + 1));
    } else if (!declaration.empty()) {
      rest.append(declaration).append(";");
    }
  }
  return rest;
}

class Flattener {
 public:
  Flattener(const Library& library, const std::string& where) : library_(library), where_(where) {}

  std::string Run(pugi::xml_node sprite, std::string_view extra_class) {
    Variables variables;
    library_.ApplyClass(extra_class, variables);
    pugi::xml_node root = output_.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_child("style").text() = library_.PlainRules().c_str();
    definitions_ = root.append_child("defs");
    Fill(root, sprite, variables, 0);
    return XmlText(root);
  }

 private:
  void Fill(pugi::xml_node copy, pugi::xml_node source, Variables variables, int depth) {
    if (depth > kDeepestNesting) throw ContentError(where_, "a part uses itself");
    for (const std::string& name : SplitWords(source.attribute("class").value())) {
      library_.ApplyClass(name, variables);
    }
    // Resolved before its own custom properties are taken, so a var() in this style sees the
    // values from classes and ancestors, while other attributes and children see the new ones.
    const std::string style =
        TakeVariables(Resolve(source.attribute("style").value(), variables), variables);

    pugi::xml_node part;
    for (const pugi::xml_attribute attribute : source.attributes()) {
      const std::string_view name = attribute.name();
      // An id would repeat when a part is pasted twice, and what refers to it gets a copy instead.
      if (name == "id" || name == "xmlns") continue;
      const std::string value = name == "style" ? style : Resolve(attribute.value(), variables);
      if (name == "href") {
        part = Require(value);
      } else {
        copy.append_attribute(attribute.name()) = Define(value, variables, depth).c_str();
      }
    }
    // Waits for the end of the loop, since PastePart reads transform, x and y from the copy and
    // they may follow href.
    if (part) return PastePart(copy, part, variables, depth);

    for (const pugi::xml_node child : source.children()) {
      const std::string_view name = child.name();
      if (name.empty() || name == "defs" || name == "style") continue;
      Fill(copy.append_child(child.name()), child, variables, depth + 1);
    }
  }

  void PastePart(pugi::xml_node use, pugi::xml_node part, const Variables& variables, int depth) {
    // A transform of "scale(2)" with x 3 and y 4 gives "scale(2) translate(3 4)"; an absent x or y
    // counts as 0.
    const std::string placing =
        fmt::format("{} translate({} {})", use.attribute("transform").value(),
                    use.attribute("x").as_float(), use.attribute("y").as_float());
    for (const char* name : {"transform", "x", "y"}) use.remove_attribute(name);
    // A clip path may hold shapes but no groups, so there the shape takes the place of the <use>.
    if (std::string_view(use.parent().name()) == "clipPath") {
      use.set_name(part.name());
      Fill(use, part, variables, depth + 1);
      // Fill has just copied the part's own transform onto this node. It goes after the placing,
      // which has the same effect as a group around the shape.
      const std::string inner = use.attribute("transform").value();
      use.remove_attribute("transform");
      use.append_attribute("transform") = std::string(Trim(placing + " " + inner)).c_str();
      return;
    }
    use.set_name("g");
    use.append_attribute("transform") = std::string(Trim(placing)).c_str();
    Fill(use.append_child(part.name()), part, variables, depth + 1);
  }

  // Innermost first, so that a fall-back may itself be a var().
  std::string Resolve(std::string text, const Variables& variables) const {
    for (int rounds = 0; text.find("var(") != std::string::npos; ++rounds) {
      // The last "var(" cannot contain another, so the next ")" closes it. With --b unset,
      // "var(--a, var(--b, red))" first becomes "var(--a, red)".
      const size_t start = text.rfind("var(");
      const size_t end = text.find(')', start);
      const auto inside = Split(text.substr(start + 4, end - start - 4), ',');
      const auto found = variables.find(Trim(inside[0]));
      // Class properties are stored unresolved, so a replacement may bring in another var(). The
      // limit counts replacements over the whole text.
      if (end == std::string::npos || rounds > kDeepestNesting ||
          (found == variables.end() && inside.size() == 1)) {
        throw ContentError(where_, fmt::format("{} has no value", inside[0]));
      }
      text.replace(start, end - start + 1,
                   found != variables.end() ? found->second : std::string(Trim(inside[1])));
    }
    return text;
  }

  // Gives each url(#id) a copy of its own, since one gradient may be used with several palettes.
  std::string Define(std::string text, const Variables& variables, int depth) {
    for (size_t at = 0; (at = text.find("url(#", at)) != std::string::npos; at += 5) {
      // In "url(#g)" the closing bracket is at 6, so the length is 2 and covers "#g"; the result
      // is "url(#d1)".
      const size_t length = text.find(')', at) - at - 4;
      const pugi::xml_node source = Require(text.substr(at + 4, length));
      const std::string id = fmt::format("d{}", ++definition_count_);
      pugi::xml_node copy = definitions_.append_child(source.name());
      copy.append_attribute("id") = id.c_str();
      Fill(copy, source, variables, depth + 1);
      text.replace(at + 4, length, "#" + id);
    }
    return text;
  }

  pugi::xml_node Require(std::string_view reference) const {
    const pugi::xml_node element =
        reference.starts_with('#') ? library_.Element(reference.substr(1)) : pugi::xml_node();
    if (!element) throw ContentError(where_, fmt::format("there is no part {}", reference));
    return element;
  }

  const Library& library_;
  const std::string& where_;
  pugi::xml_document output_;
  pugi::xml_node definitions_;
  int definition_count_ = 0;
};

}  // namespace

const XmlFile& Library::Add(XmlFile file) {
  // A list keeps its elements in place, so the returned reference stays valid as more files are
  // added.
  const XmlFile& kept = files_.emplace_back(std::move(file));
  Index(kept, kept.Root());
  return kept;
}

void Library::Index(const XmlFile& file, pugi::xml_node element) {
  const std::string_view name = element.name();
  if (name == "style") ReadRules(element.text().get());
  const std::string id = element.attribute("id").value();
  // Ids must be unique across the files of one library, svg elements aside. An outer library may
  // hold the same id, which is then hidden.
  if (!id.empty() && name != "svg" && !elements_.emplace(id, element).second) {
    file.Fail(element, fmt::format("the id \"{}\" is taken", id));
  }
  for (const pugi::xml_node child : element.children()) Index(file, child);
}

void Library::ReadRules(std::string_view css) {
  std::string text(css);
  for (size_t start; (start = text.find("/*")) != std::string::npos;) {
    text.erase(start, std::min(text.find("*/", start), text.size()) - start + 2);
  }
  for (const std::string& rule : Split(text, '}')) {
    const auto halves = Split(rule, '{');
    // Skips the remainder after the last brace, and a piece with a nested opening brace, as in a
    // media rule.
    if (halves.size() != 2) continue;
    Variables variables;
    const std::string rest = TakeVariables(halves[1], variables);
    if (!rest.empty()) plain_rules_ += fmt::format("{}{{{}}}", Trim(halves[0]), rest);
    // From ".a, .b{--c:red; stroke:blue}", --c is stored under both ".a" and ".b", and the plain
    // rules gain ".a, .b{stroke:blue;}". A later value for the same property wins.
    for (const std::string& selector : Split(halves[0], ',')) {
      for (const auto& [key, value] : variables) classes_[std::string(Trim(selector))][key] = value;
    }
  }
}

pugi::xml_node Library::Element(std::string_view id) const {
  if (const auto found = elements_.find(id); found != elements_.end()) return found->second;
  return outer_ ? outer_->Element(id) : pugi::xml_node();
}

void Library::ApplyClass(std::string_view name, Variables& variables) const {
  // The outer library goes first so that this one's values override it.
  if (outer_) outer_->ApplyClass(name, variables);
  const auto found = classes_.find(fmt::format(".{}", name));
  if (found == classes_.end()) return;
  for (const auto& [key, value] : found->second) variables[key] = value;
}

std::string Library::PlainRules() const {
  // Outer rules come first, since CSS lets the later of two equally specific rules win.
  return (outer_ ? outer_->PlainRules() : "") + plain_rules_;
}

std::string Flatten(pugi::xml_node sprite, const Library& library, std::string_view extra_class,
                    const std::string& where) {
  return Flattener(library, where).Run(sprite, extra_class);
}

}  // namespace plumtail::pack
