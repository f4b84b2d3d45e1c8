/*
 * Reads typed values out of an element's attributes, with a default for those that are absent. The
 * readers all reach an attribute through Find, which marks it as read, and RequireAllRead throws
 * for one that nothing asked for, so it belongs after the last reader. Set and Take change the
 * list itself, so a pointer from Find must not be kept across them.
 */
#include "engine/layout/layout_element.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/layout/layouts.h"

namespace plumtail {

const std::string* LayoutElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return nullptr;
  // Asking through Has marks it as well, even if the value is then left unused.
  found->was_read = true;
  return &found->value;
}

std::string LayoutElement::Text(std::string_view name, std::string_view otherwise) const {
  const std::string* value = Find(name);
  return value ? *value : std::string(otherwise);
}

float LayoutElement::Number(std::string_view name, float otherwise) const {
  const std::string* value = Find(name);
  return value ? ParseFloat(*value) : otherwise;
}

bool LayoutElement::Flag(std::string_view name, bool otherwise) const {
  const std::string* value = Find(name);
  return value ? ParseBool(*value) : otherwise;
}

std::vector<float> LayoutElement::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(Text(name))) numbers.push_back(ParseFloat(word));
  return numbers;
}

Vec2 LayoutElement::Pair(std::string_view name, Vec2 otherwise) const {
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() > 2) throw FormatError(fmt::format("{} takes one or two numbers", name));
  // For a single number front and back are the same one: "2" gives (2, 2).
  return numbers.empty() ? otherwise : Vec2(numbers.front(), numbers.back());
}

std::array<float, 4> LayoutElement::Edges(std::string_view name) const {
  const std::vector<float> n = Numbers(name);
  if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
  if (n.size() > 2) throw FormatError(fmt::format("{} takes one, two or four numbers", name));
  const Vec2 pair = Pair(name);
  // "4 6" becomes left 4, top 6, right 4, bottom 6, and an absent attribute becomes four zeros.
  return {pair.x, pair.y, pair.x, pair.y};
}

size_t LayoutElement::Choice(std::string_view name,
                             std::initializer_list<std::string_view> words) const {
  // An absent attribute searches for the first word and so answers 0; the list must not be empty.
  const auto found = std::ranges::find(words, Text(name, *words.begin()));
  if (found != words.end()) return found - words.begin();
  throw FormatError(fmt::format("{} must be one of: {}", name, fmt::join(words, ", ")));
}

Color LayoutElement::Tint(std::string_view name, Color otherwise) const {
  const std::string* value = Find(name);
  return value ? Layouts::Get().ThemeColor(*value) : otherwise;
}

std::string LayoutElement::Words(std::string_view name) const {
  const std::string text = Text(name);
  return text.starts_with('@') ? Layouts::Get().find_text(text.substr(1)) : text;
}

SpritePtr LayoutElement::Picture(std::string_view name) const {
  const std::string sprite = Text(name);
  // Absent and empty both mean no picture, while a name that is not found throws.
  return sprite.empty() ? nullptr : Layouts::Get().FindSprite(sprite);
}

void LayoutElement::Set(std::string_view name, std::string value) {
  // Removing the old entry first keeps the name from appearing twice. The new one goes to the end
  // and is unread again.
  Take(name);
  attributes.push_back({std::string(name), std::move(value)});
}

std::optional<std::string> LayoutElement::Take(std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

void LayoutElement::RequireAllRead() const {
  const auto unread = std::ranges::find(attributes, false, &Attribute::was_read);
  if (unread == attributes.end()) return;
  throw FormatError(fmt::format("<{}> has no use for \"{}\"", tag, unread->name));
}

}  // namespace plumtail
