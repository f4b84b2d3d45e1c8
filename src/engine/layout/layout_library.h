#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/layout/layout_element.h"

namespace plumtail {

// What the layout files define: named layouts, and the kits, styles, colours and layers of the
// theme. docs/layouts.md describes the format. Faults throw FormatError with their file and line.
class LayoutLibrary {
 public:
  void Add(const std::string& source, const std::string& xml);

  // Drops a layout, so that a test can put a simpler one in its place.
  void Remove(const std::string& name);

  // The layout with only the engine's own elements left in it.
  const LayoutElement& Expanded(std::string_view name);
  std::vector<std::string> Names() const;

  // The "value" of a <color> or <layer>; null when there is none of that name.
  const std::string* ThemeValue(std::string_view tag, std::string_view name) const;

 private:
  using Definitions = std::map<std::string, LayoutElement, std::less<>>;

  const LayoutElement& Require(std::string_view tag, std::string_view name,
                               const std::string& where) const;
  void Expand(LayoutElement element, std::vector<LayoutElement>& into, int depth) const;
  void ApplyStyles(LayoutElement& element) const;

  std::map<std::string, Definitions, std::less<>> definitions_;
  Definitions expanded_;
};

}  // namespace plumtail
