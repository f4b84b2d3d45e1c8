/*
 * Expands the skeletons of the XML files and packs them into the bundle that their folder names. A
 * use element directly under a skeleton is replaced by the children of a rig from the same file,
 * with its attributes filled in as words. The expanded skeleton is then checked against its own
 * bones and slots and against the sprites already in the content, and the first fault throws.
 */
#include "pack/skeletons.h"

#include <fmt/format.h>

#include <set>

#include "base/text.h"

namespace plumtail::pack {
namespace {

// Ends the expansion of a rig that uses itself.
constexpr int kDeepestRig = 10;

void PasteChildren(const XmlFile& file, pugi::xml_node source, pugi::xml_node skeleton, int depth) {
  for (const pugi::xml_node child : source.children()) {
    if (std::string_view(child.name()) != "use") {
      skeleton.append_copy(child);
      continue;
    }
    const char* name = child.attribute("rig").value();
    const pugi::xml_node rig = file.Root().find_child_by_attribute("rig", "name", name);
    if (!rig || depth > kDeepestRig) file.Fail(child, fmt::format("no usable rig \"{}\"", name));
    std::string text = XmlText(rig);
    for (const pugi::xml_attribute word : child.attributes()) {
      // With side="L" on the use element, "{side}_hand" becomes "L_hand". The rig is still text
      // here, so the words also reach use elements inside it.
      text = Replace(text, fmt::format("{{{}}}", word.name()), word.value());
    }
    PasteChildren(file, XmlFile(text, file.Where(rig)).Root(), skeleton, depth + 1);
  }
}

void CheckReferences(pugi::xml_node skeleton, const std::string& bundle, const Content& content,
                     const std::string& where) {
  const auto require_sprite = [&](const std::string& name) {
    if (name.empty() || name == "-" || content.Find(bundle, AssetKind::Sprite, name)) return;
    throw ContentError(where, fmt::format("{} has no sprite \"{}\"", bundle, name));
  };
  // The empty name lets a bone go without a parent.
  std::set<std::string> known = {""};
  const auto require_known = [&](const std::string& name) {
    if (known.contains(name)) return;
    throw ContentError(where, fmt::format("there is no bone or slot \"{}\"", name));
  };

  for (const pugi::xml_node bone : skeleton.children("bone")) {
    // A parent must come before its children, since a bone becomes known once the loop has passed
    // it.
    require_known(bone.attribute("parent").value());
    known.insert(bone.attribute("name").value());
  }
  for (const pugi::xpath_node& slot : skeleton.select_nodes(".//slot")) {
    require_known(slot.node().attribute("bone").value());
    require_sprite(slot.node().attribute("sprite").value());
    known.insert(slot.node().attribute("name").value());
  }
  for (const pugi::xpath_node& track : skeleton.select_nodes("animation/track")) {
    require_known(track.node().attribute("target").value());
    if (std::string_view(track.node().attribute("property").value()) != "sprite") continue;
    for (const std::string& key : SplitWords(track.node().attribute("keys").value())) {
      // Takes "sword" from "5:sword". Without a colon, npos + 1 wraps to 0 and the whole key is
      // the name.
      require_sprite(key.substr(key.find(':') + 1));
    }
  }
}

}  // namespace

void PackSkeletons(const Path& folder, Content& content) {
  for (const Path& path : FilesUnder(folder, ".xml")) {
    const XmlFile file = ReadXmlSource(path);
    const std::string bundle = BundleOf(folder, path);
    for (const pugi::xml_node source : file.Root().children("skeleton")) {
      pugi::xml_document document;
      pugi::xml_node skeleton = document.append_copy(source);
      // Keeps the attributes and drops the children, which PasteChildren adds again with the rigs
      // expanded.
      skeleton.remove_children();
      PasteChildren(file, source, skeleton, 0);
      CheckReferences(skeleton, bundle, content, file.Where(source));
      const std::string name = fmt::format("{}_SkeletonData", source.attribute("name").value());
      content.Add(bundle, {AssetKind::Skeleton, name, XmlText(skeleton)}, file.Where(source));
    }
  }
}

}  // namespace plumtail::pack
