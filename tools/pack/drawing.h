#pragma once

#include <list>
#include <map>

#include "pack/content.h"

namespace plumtail::pack {

using Variables = std::map<std::string, std::string, std::less<>>;

// What drawings may refer to: elements by id, and style rules.
class Library {
 public:
  // What this library lacks is looked for in `outer`.
  explicit Library(const Library* outer = nullptr) : outer_(outer) {}

  // Takes in every id and style rule of the file, which stays alive with the library.
  const XmlFile& Add(XmlFile file);

  pugi::xml_node Element(std::string_view id) const;
  void ApplyClass(std::string_view name, Variables& variables) const;
  // The rules that the SVG renderer applies itself: all but the custom properties.
  std::string PlainRules() const;

 private:
  void Index(const XmlFile& file, pugi::xml_node element);
  void ReadRules(std::string_view css);

  const Library* outer_;
  std::list<XmlFile> files_;
  std::map<std::string, pugi::xml_node, std::less<>> elements_;
  std::map<std::string, Variables, std::less<>> classes_;
  std::string plain_rules_;
};

// One sprite's element as a self-contained SVG text, with its parts pasted in and its custom
// properties resolved. Throws ContentError at `where`.
std::string Flatten(pugi::xml_node sprite, const Library& library, std::string_view extra_class,
                    const std::string& where);

}  // namespace plumtail::pack
