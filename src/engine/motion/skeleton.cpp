/*
 * Builds a Skeleton from its XML. Names in the file become indices into the bones and slots as
 * they are read, so the order of reading matters: bones, then the slots that hang on them, then
 * the skins and animations that refer to both. A name that cannot be resolved fails the whole
 * parse, so drawing can use the indices without checking them again.
 */
#include "engine/motion/skeleton.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/formats/xml.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail {
namespace {

using Property = Skeleton::Track::Property;

// In the order of Property.
constexpr std::string_view kProperties[] = {"x",       "y",       "rotation", "scale",
                                            "scale-x", "scale-y", "opacity",  "sprite"};

// Commas count as spaces, so "0,0 10,5" gives the points (0, 0) and (10, 5). A number left without
// a partner at the end is dropped.
Polygon PointsOf(pugi::xml_attribute attribute) {
  const std::vector<std::string> numbers = SplitWords(Replace(attribute.value(), ",", " "));
  Polygon points;
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
    points.emplace_back(ParseFloat(numbers[i]), ParseFloat(numbers[i + 1]));
  }
  return points;
}

// A missing coordinate reads as 0.
Vec2 PositionOf(pugi::xml_node element) {
  return {element.attribute("x").as_float(), element.attribute("y").as_float()};
}

class SkeletonReader {
 public:
  SkeletonReader(const XmlFile& file, const AssetList<Sprite>& sprites, Skeleton& skeleton)
      : file_(file), sprites_(sprites), skeleton_(skeleton) {}

  void Read() {
    const pugi::xml_node root = file_.Root();
    const Polygon bounds = PointsOf(root.attribute("bounds"));
    // The second pair is a size, not a corner: "-50,0 100,200" spans (-50, 0) to (50, 200).
    if (bounds.size() == 2) skeleton_.bounds = {bounds[0], bounds[0] + bounds[1]};
    for (const pugi::xml_node bone : root.children("bone")) {
      // BoneOf searches only the bones read so far, so a parent has to stand before its children
      // in the file. SkeletonView::Draw depends on that order.
      skeleton_.bones.push_back(
          {bone.attribute("name").value(), BoneOf(bone, "parent"), PositionOf(bone)});
    }
    for (const pugi::xml_node slot : root.children("slot")) ReadSlot(slot);
    // Makes the default skin exist even when the file has none, since SkeletonView selects it by
    // name and looks it up with at().
    skeleton_.skins["default"];
    for (const pugi::xml_node skin : root.children("skin")) {
      // Skins that share a name are merged, and the later sprite wins for a slot given twice. Of
      // animations that share a name, only the last is kept.
      Skeleton::Skin& replaced = skeleton_.skins[skin.attribute("name").value()];
      for (const pugi::xml_node slot : skin.children("slot")) {
        replaced[IndexOf(skeleton_.slots, slot, "name")] =
            SpriteNamed(slot, slot.attribute("sprite").value());
      }
    }
    for (const pugi::xml_node element : root.children("animation")) {
      Skeleton::Animation animation{element.attribute("length").as_float()};
      for (const pugi::xml_node track : element.children("track")) {
        animation.tracks.push_back(ReadTrack(track));
      }
      skeleton_.animations.insert_or_assign(element.attribute("name").value(),
                                            std::move(animation));
    }
  }

 private:
  void ReadSlot(pugi::xml_node slot) {
    const std::string name = slot.attribute("name").value();
    // The hit polygon is taken from this slot, which is still added below like any other.
    if (name == "hitbox") skeleton_.hit_polygon = PointsOf(slot.attribute("polygon"));
    skeleton_.slots.push_back({name, BoneOf(slot, "bone"), PositionOf(slot),
                               SpriteNamed(slot, slot.attribute("sprite").value()),
                               slot.attribute("opacity").as_float(1)});
  }

  Skeleton::Track ReadTrack(pugi::xml_node element) const {
    const auto found = std::ranges::find(kProperties, element.attribute("property").value());
    // The cast below needs a name that was found, so it counts on Fail not returning.
    if (found == std::end(kProperties)) file_.Fail(element, "a track has an unknown property");
    const auto property = static_cast<Property>(found - kProperties);
    // The comparison picks the list that the target indexes, so Opacity and Sprite must stay the
    // last two properties. A track without an ease gets "smooth", applied anew between each pair
    // of keys.
    Skeleton::Track track{property,
                          property >= Property::Opacity
                              ? IndexOf(skeleton_.slots, element, "target")
                              : IndexOf(skeleton_.bones, element, "target"),
                          Keyframes(element.attribute("keys").value(),
                                    ParseEase(element.attribute("ease").as_string("smooth")))};
    if (property != Property::Sprite) {
      track.keys.ReadNumbers();
      return track;
    }
    // One entry for each key, in the same order, so that the key index from SpanAt also picks the
    // sprite. An entry may be null, which hides the slot from that key on.
    for (const auto& name : track.keys.Values())
      track.sprites.push_back(SpriteNamed(element, name));
    return track;
  }

  // Gives the first part of that name, so a later duplicate cannot be reached by name.
  template <typename T>
  size_t IndexOf(const std::vector<T>& parts, pugi::xml_node element, const char* attribute) const {
    const std::string_view name = element.attribute(attribute).value();
    const auto found = std::ranges::find(parts, name, &T::name);
    if (found == parts.end())
      file_.Fail(element, fmt::format("there is no bone or slot \"{}\"", name));
    return found - parts.begin();
  }

  int BoneOf(pugi::xml_node element, const char* attribute) const {
    if (!*element.attribute(attribute).value()) return Skeleton::kNoBone;
    return static_cast<int>(IndexOf(skeleton_.bones, element, attribute));
  }

  // An empty name or "-" means no sprite on purpose, which lets a skin or a track hide a slot. Any
  // other name must be in the list.
  SpritePtr SpriteNamed(pugi::xml_node element, std::string_view name) const {
    if (name.empty() || name == "-") return nullptr;
    const SpritePtr sprite = sprites_.Find(name);
    if (!sprite) file_.Fail(element, fmt::format("there is no sprite \"{}\"", name));
    return sprite;
  }

  const XmlFile& file_;
  const AssetList<Sprite>& sprites_;
  Skeleton& skeleton_;
};

}  // namespace

// The reader fills the skeleton in place, but it is handed out only after Read has finished, so a
// failed parse leaves no half-read figure with the caller.
SkeletonPtr Skeleton::Parse(const std::string& name, const std::string& xml,
                            const AssetList<Sprite>& sprites) {
  const auto skeleton = std::make_shared<Skeleton>();
  skeleton->name = name;
  const XmlFile file(xml, name);
  SkeletonReader(file, sprites, *skeleton).Read();
  return skeleton;
}

}  // namespace plumtail
