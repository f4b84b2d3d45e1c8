#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/color.h"

namespace plumtail {

// One element of a layout file, after kits, styles and includes have been pasted in. It notes which
// attributes were asked for, so that a misspelt one is an error instead of being ignored.
class LayoutElement {
 public:
  struct Attribute {
    std::string name;
    std::string value;
    mutable bool was_read = false;
  };

  std::string tag;
  std::string where;  // "file:line"
  std::vector<Attribute> attributes;
  std::vector<LayoutElement> children;

  // A value that does not parse throws FormatError.
  const std::string* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::string Text(std::string_view name, std::string_view otherwise = "") const;
  float Number(std::string_view name, float otherwise = 0) const;
  bool Flag(std::string_view name, bool otherwise = false) const;
  std::vector<float> Numbers(std::string_view name) const;
  // One number stands for both.
  Vec2 Pair(std::string_view name, Vec2 otherwise = {}) const;
  // Left, top, right, bottom. One number stands for all, and two for the sides and the ends.
  std::array<float, 4> Edges(std::string_view name) const;
  // The position of the value among `words`; the first of them when the attribute is absent.
  size_t Choice(std::string_view name, std::initializer_list<std::string_view> words) const;
  // A colour of the theme or "#rrggbb".
  Color Tint(std::string_view name, Color otherwise = {}) const;
  // "@id" is the text of that id; anything else stands as written.
  std::string Words(std::string_view name) const;
  SpritePtr Picture(std::string_view name) const;

  void Set(std::string_view name, std::string value);
  std::optional<std::string> Take(std::string_view name);
  void RequireAllRead() const;
};

}  // namespace plumtail
